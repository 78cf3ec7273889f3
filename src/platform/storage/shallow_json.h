// The JSON files of the data folder: each is one array or object of plain values. A damaged one
// may hold anything, at any depth.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace oska {

// The text's top array or object with its values; what is nested in those is left out unbuilt, so
// that no depth can overflow the stack. Discarded if the text is not JSON.
nlohmann::json ParseShallow(std::string_view text);

// A value that could not be used, as a log line shows it: "an array", "an object", or the start of
// its JSON.
std::string Describe(const nlohmann::json& value);

}  // namespace oska
