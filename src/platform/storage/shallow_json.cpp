#include "platform/storage/shallow_json.h"

#include "platform/base/log.h"

namespace oska {

using nlohmann::json;

json ParseShallow(std::string_view text) {
  // The parser itself keeps its depth in a list, not on the stack; only a value is recursive.
  const json::parser_callback_t keepTopTwoLevels = [](int depth, json::parse_event_t, json&) {
    return depth <= 1;
  };
  return json::parse(text, keepTopTwoLevels, /*allow_exceptions=*/false);
}

std::string Describe(const json& value) {
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return Excerpt(value.dump());
}

}  // namespace oska
