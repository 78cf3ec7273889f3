// Spells out [MS-NRBF] streams by hand, apart from the game's own writer. A `char` stands for one
// byte, an `int` for four, and a text for itself with its length in front.
#pragma once

#include <string>
#include <string_view>

namespace oska {

inline std::string NrbfPiece(char byte) { return {byte}; }

inline std::string NrbfPiece(int number) {
  return {static_cast<char>(number), static_cast<char>(number >> 8),
          static_cast<char>(number >> 16), static_cast<char>(number >> 24)};
}

inline std::string NrbfPiece(std::string_view text) {
  const auto low = static_cast<char>(text.size() % 128);
  const auto high = static_cast<char>(text.size() / 128);
  const std::string length =
      high == 0 ? std::string{low} : std::string{static_cast<char>(low | 128), high};
  return length + std::string(text);
}

template <class... Pieces>
std::string NrbfBytes(const Pieces&... pieces) {
  return (NrbfPiece(pieces) + ...);
}

// The records between a header and an end. The root is object 1.
inline std::string NrbfStream(const std::string& records) {
  return NrbfBytes('\0', 1, -1, 1, 0) + records + '\x0b';
}

}  // namespace oska
