// The files that ship with the game, as the tests of its data read them.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace oska {

inline const std::filesystem::path kShipped = OSKA_SOURCE_DIR "/assets";

inline nlohmann::json ShippedJson(const std::string& file) {
  return nlohmann::json::parse(std::ifstream(kShipped / file));
}

using TextsByTerm = std::map<std::string, std::string>;

// `language` is a file's stem: "en", "cipher".
inline TextsByTerm ShippedTexts(const std::string& language) {
  return ShippedJson("text/" + language + ".json");
}

// Every stretch of `text` that an `open` and the next `close` enclose.
inline std::vector<std::string> Enclosed(std::string_view text, std::string_view open,
                                         std::string_view close) {
  std::vector<std::string> found;
  for (std::size_t at = text.find(open); at != text.npos; at = text.find(open, at)) {
    const std::size_t begin = at + open.size();
    const std::size_t end = text.find(close, begin);
    if (end == text.npos) break;
    found.emplace_back(text.substr(begin, end - begin));
    at = end + close.size();
  }
  return found;
}

}  // namespace oska
