#include "platform/storage/shallow_json.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace oska {
namespace {

using nlohmann::json;
using Lexer = nlohmann::detail::lexer<json, nlohmann::detail::iterator_input_adapter<const char*>>;
using Token = Lexer::token_type;

Token Closer(bool isArray) { return isArray ? Token::end_array : Token::end_object; }

bool StartsValue(Token token) {
  switch (token) {
    case Token::literal_true:
    case Token::literal_false:
    case Token::literal_null:
    case Token::value_string:
    case Token::value_unsigned:
    case Token::value_integer:
    case Token::value_float:
    case Token::begin_array:
    case Token::begin_object: return true;
    default: return false;
  }
}

// The library's lexer gives a double for an integer too large for its integer types.
bool IsUsable(double number, const std::string& text) {
  return std::isfinite(number) && text.find_first_of(".eE") != std::string::npos;
}

// The library's own parser ends at a number that does not fit, and the file would then lose
// every good value for one bad one. This reads the same grammar from the library's lexer, and
// takes such a number for one value that cannot be used. Like that parser, it keeps the
// containers around the token in a list, where no depth can overflow the stack.
class Parser {
 public:
  Parser(std::string_view text, std::size_t room)
      : lexer_(nlohmann::detail::input_adapter(text.data(), text.data() + text.size())),
        room_(room) {}

  ShallowJson Parse() && {
    Next();
    do {
      if (!TakeValue()) return {json(json::value_t::discarded)};
    } while (!open_.empty());
    if (Next() != Token::end_of_input) return {json(json::value_t::discarded)};
    return std::move(result_);
  }

 private:
  Token Next() { return token_ = lexer_.scan(); }

  // Takes the value that the token starts, and moves on to the start of the next one. False where
  // the text is not JSON.
  bool TakeValue() {
    if (!(open_.size() <= 1 ? BuildValue() : StartsValue(token_))) return false;
    if (token_ == Token::begin_array || token_ == Token::begin_object) {
      const bool isArray = token_ == Token::begin_array;
      if (Next() != Closer(isArray)) {
        open_.push_back(isArray);
        return isArray || TakeKey();
      }
    }
    return MoveToNextValue();
  }

  // The top, or one of its own values.
  bool BuildValue() {
    // A value takes a byte at least, and a string its length, which spares building most of those
    // that cannot fit.
    const std::size_t least = token_ == Token::value_string ? lexer_.get_string().size() : 1;
    if (!open_.empty() && key_.size() + least > room_) {
      ++result_.leftOut;
      return StartsValue(token_);
    }
    std::optional<json> value = ValueAtToken();
    if (!value) return false;
    if (open_.empty()) {
      result_.top = *std::move(value);
    } else {
      Keep(*std::move(value));
    }
    return true;
  }

  // A plain value, or an empty array or object for one that opens there.
  std::optional<json> ValueAtToken() {
    switch (token_) {
      case Token::literal_true: return json(true);
      case Token::literal_false: return json(false);
      case Token::literal_null: return json(nullptr);
      case Token::value_string: return json(lexer_.get_string());
      case Token::value_unsigned: return json(lexer_.get_number_unsigned());
      case Token::value_integer: return json(lexer_.get_number_integer());
      case Token::value_float: {
        const double number = lexer_.get_number_float();
        return IsUsable(number, lexer_.get_string()) ? json(number)
                                                     : json(json::value_t::discarded);
      }
      case Token::begin_array: return json::array();
      case Token::begin_object: return json::object();
      default: return std::nullopt;
    }
  }

  // From a key to the start of its value.
  bool TakeKey() {
    if (token_ != Token::value_string) return false;
    if (open_.size() == 1) key_ = lexer_.get_string();
    if (Next() != Token::name_separator) return false;
    Next();
    return true;
  }

  // From the end of a value past what closes there, to the start of the next value if any.
  bool MoveToNextValue() {
    while (!open_.empty()) {
      if (Next() == Token::value_separator) {
        Next();
        return open_.back() || TakeKey();
      }
      if (token_ != Closer(open_.back())) return false;
      open_.pop_back();
    }
    return true;
  }

  void Keep(json value) {
    const std::size_t size = RoomTaken(key_, value);
    if (size > room_) {
      ++result_.leftOut;
      return;
    }
    room_ -= size;
    if (result_.top.is_array()) {
      result_.top.push_back(std::move(value));
    } else {
      result_.top[key_] = std::move(value);
    }
  }

  Lexer lexer_;
  Token token_ = Token::uninitialized;
  std::size_t room_;
  std::vector<bool> open_;  // true for an array
  std::string key_;         // of the top object's value in hand
  ShallowJson result_;
};

}  // namespace

std::size_t RoomTaken(std::string_view key, const json& value) {
  return key.size() +
         (value.is_string() ? value.get_ref<const std::string&>().size() : value.dump().size());
}

ShallowJson ParseShallow(std::string_view text, std::size_t room) {
  return Parser(text, room).Parse();
}

std::string Describe(const json& value) {
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  if (value.is_discarded()) return "a number that does not fit";
  return Excerpt(value.dump());
}

}  // namespace oska
