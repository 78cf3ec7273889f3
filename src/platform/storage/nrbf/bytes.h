// The small pieces that [MS-NRBF] records are made of: bytes, little-endian integers, and UTF-8
// strings that begin with their length, seven bits a byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/storage/nrbf/format.h"

namespace oska::nrbf {

// Throws NrbfError at a malformed piece, and at the end of the bytes.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }
  std::uint8_t Byte();
  std::int32_t Int32();
  std::string_view String();

  // One value of the type, undecoded.
  std::string_view PrimitiveBytes(PrimitiveType type);

  // The byte as an enumerator, which the caller must still check.
  template <class Enum>
  Enum Tag() {
    return static_cast<Enum>(Byte());
  }

 private:
  std::string_view Take(std::size_t count);
  void SkipCharacter();

  std::string_view rest_;
};

class ByteWriter {
 public:
  const std::string& bytes() const { return bytes_; }

  void Int32(std::int32_t number);
  void String(std::string_view text);
  void Raw(std::string_view bytes) { bytes_ += bytes; }

  // Takes an enumerator or a small number.
  template <class T>
  void Byte(T value) {
    bytes_ += static_cast<char>(value);
  }

 private:
  std::string bytes_;
};

}  // namespace oska::nrbf
