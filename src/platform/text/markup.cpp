/*
 * Turns marked-up UTF-8 into a flat list of characters, each with its own font, size and colour.
 * ParseMarkup decodes the text and offers what stands between a '<' and the next '>' to OpenTags,
 * which keeps a separate stack for each kind of tag. Because the stacks are independent, tags of
 * different kinds may close in any order.
 */
#include "platform/text/markup.h"

#include <charconv>
#include <string>

#include "platform/text/utf8.h"

namespace oska {
namespace {

constexpr float kLargestSize = 1000;

template <class T, class Format>
std::optional<T> ParseNumber(std::string_view text, Format format) {
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, format);
  // The whole text must be the number, so "12px" and an empty string both fail.
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

std::optional<Color> ParseColor(std::string_view digits) {
  const auto hex = ParseNumber<std::uint32_t>(digits, 16);
  if (hex && digits.size() == 6) return Color::Rgb(*hex);
  // Eight digits end in the alpha: ff000080 shifts down to ff0000, and its low byte gives 128 /
  // 255, about 0.5.
  if (hex && digits.size() == 8) return Color::Rgb(*hex >> 8, static_cast<float>(*hex & 255) / 255);
  return std::nullopt;
}

std::optional<float> ParseSize(std::string_view digits) {
  const auto size = ParseNumber<float>(digits, std::chars_format::fixed);
  // from_chars also reads "inf" and "nan"; these comparisons turn both away.
  return size && *size > 0 && *size <= kLargestSize ? size : std::nullopt;
}

// Shortens `text` only on a match, so a failed test in Apply leaves the tag whole for the next
// one.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// The values of the open tags of one kind, above the text's own.
template <class T>
class TagStack {
 public:
  explicit TagStack(T base) : base_(base) {}

  T Top() const { return open_.empty() ? base_ : open_.back(); }

  // V is separate from T for the sake of colours, whose T is itself optional. Taking an
  // optional<T> here would wrap ParseColor's nullopt in a value, and a malformed colour would
  // count as understood.
  template <class V>
  bool Open(const std::optional<V>& value) {
    if (value) open_.push_back(*value);
    return value.has_value();
  }

  bool Close() {
    if (!open_.empty()) open_.pop_back();
    return true;
  }

 private:
  T base_;
  std::vector<T> open_;
};

class OpenTags {
 public:
  explicit OpenTags(const TextStyle& style) : fonts_(style.font), sizes_(style.size) {}

  StyledCharacter Style(char32_t code) const {
    return {code, fonts_.Top(), sizes_.Top(), colors_.Top()};
  }

  // `tag` is what stands between the angle brackets. Returns whether it was understood.
  bool Apply(std::string_view tag) {
    if (tag == "b") return fonts_.Open(std::optional(Font::Bold));
    if (tag == "/b") return fonts_.Close();
    if (TakePrefix(tag, "size=")) return sizes_.Open(ParseSize(tag));
    if (tag == "/size") return sizes_.Close();
    if (TakePrefix(tag, "color=#") || TakePrefix(tag, "#")) return colors_.Open(ParseColor(tag));
    if (tag == "/color") return colors_.Close();
    return false;
  }

 private:
  TagStack<Font> fonts_;
  TagStack<float> sizes_;
  TagStack<std::optional<Color>> colors_{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view markup, const TextStyle& style) {
  const std::u32string codes = DecodeUtf8(markup);
  OpenTags tags(style);
  std::vector<StyledCharacter> text;
  text.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::size_t end = codes[i] == '<' ? codes.find('>', i) : codes.npos;
    // A refused '<' is emitted alone and the scan goes on right after it. In "1 < 2 <b>x" the
    // first try is " 2 <b", which fails, and the real tag is still found later.
    if (end != codes.npos && tags.Apply(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
      i = end;
    } else {
      text.push_back(tags.Style(codes[i]));
    }
  }
  return text;
}

}  // namespace oska
