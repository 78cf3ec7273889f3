// The JSON files of the data folder: each is one array or object of plain values. A damaged one
// may hold anything, at any depth and of any length.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace oska {

// How much of a file's values a store keeps, counted in the bytes of their keys and values: far
// more than the game's own, and little enough to be read at once and written back whole.
inline constexpr std::size_t kStoreRoom = std::size_t{1} << 20;

struct ShallowJson {
  // The text's top array or object with its values; discarded if the text is not JSON.
  nlohmann::json top;
  // The values that were checked but left out, as the room was full.
  std::size_t leftOut = 0;
};

// The room that a value takes, with its key in an object ("" in an array). The store measures what
// it writes as the reader measures it, so that whatever it writes is read back whole.
std::size_t RoomTaken(std::string_view key, const nlohmann::json& value);

// What is nested in the top's values is checked but left out unbuilt, so that no depth can
// overflow the stack; such a value is an empty array or object. A number that does not fit in a
// double, or an integer past 64 bits, is a discarded value among the others.
ShallowJson ParseShallow(std::string_view text, std::size_t room = kStoreRoom);

// A value that could not be used, as a log line shows it: "an array", "an object", or the start of
// its JSON.
std::string Describe(const nlohmann::json& value);

}  // namespace oska
