// Numbers as file formats store them, the most significant byte first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace oska {

// The number that the first `size` bytes spell, at most four. Fewer bytes than that spell a number
// all the same, so a caller must see first that the bytes are there.
constexpr std::uint32_t BigEndian(std::string_view bytes, std::size_t size = 4) {
  std::uint32_t number = 0;
  for (const char byte : bytes.substr(0, size)) {
    number = number << 8 | static_cast<unsigned char>(byte);
  }
  return number;
}

}  // namespace oska
