/*
 * Takes a stream apart into its smallest pieces and puts such pieces together. The reader only
 * ever moves forward: its reads all end in Take, which alone checks what is left and advances. The
 * views it hands out point into the caller's bytes, which must outlive them.
 */
#include "platform/storage/nrbf/bytes.h"

#include <bit>

#include "platform/storage/nrbf/nrbf_error.h"

namespace oska::nrbf {
namespace {

constexpr std::uint8_t kMoreFollows = 0x80;
constexpr std::uint8_t kLengthBits = 0x7f;
// Five groups of seven bits make 35, enough for a 32-bit length and far from overflowing the 64
// bits they are gathered in.
constexpr int kLongestLength = 5;  // bytes

}  // namespace

std::uint8_t ByteReader::Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

std::int32_t ByteReader::Int32() {
  std::uint32_t bits = 0;
  for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{Byte()} << shift;
  return static_cast<std::int32_t>(bits);
}

std::string_view ByteReader::String() {
  std::uint64_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kLongestLength) throw NrbfError("a string's length does not end");
    const std::uint8_t byte = Byte();
    // The lowest group comes first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    length |= static_cast<std::uint64_t>(byte & kLengthBits) << (7 * i);
    if ((byte & kMoreFollows) == 0) break;
  }
  if (length > rest_.size()) throw NrbfError("a string is longer than the stream");
  const std::string_view text = Take(length);
  // A reader of the text alone makes a character that is cut off at its end fail, instead of
  // running on into the bytes behind it.
  for (ByteReader characters(text); !characters.AtEnd();) characters.SkipCharacter();
  return text;
}

std::string_view ByteReader::PrimitiveBytes(PrimitiveType type) {
  using enum PrimitiveType;
  const std::string_view start = rest_;
  switch (type) {
    case kBoolean:
    case kByte:
    case kSByte: return Take(1);
    case kInt16:
    case kUInt16: return Take(2);
    case kInt32:
    case kUInt32:
    case kSingle: return Take(4);
    case kInt64:
    case kUInt64:
    case kDouble:
    case kTimeSpan:
    case kDateTime: return Take(8);
    // A character and a decimal vary in size, so they are skipped and then measured by how far
    // `rest_` has shrunk. A decimal is text here, and keeps its length in front.
    case kChar: SkipCharacter(); break;
    case kDecimal: String(); break;
    default: throw NrbfError("unknown primitive type");
  }
  return start.substr(0, start.size() - rest_.size());
}

std::string_view ByteReader::Take(std::size_t count) {
  if (count > rest_.size()) throw NrbfError("the stream ends too soon");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

// In UTF-8, a first byte's leading ones count the character's bytes; each later byte has just one.
void ByteReader::SkipCharacter() {
  // ASCII gives 0 and needs no more bytes; 0xE2 gives 3, so two must follow. A 1 marks a later
  // byte where a first one belongs.
  const int size = std::countl_one(Byte());
  bool is_valid = size != 1 && size <= 4;
  for (int i = 1; is_valid && i < size; ++i) is_valid = std::countl_one(Byte()) == 1;
  if (!is_valid) throw NrbfError("a text is not UTF-8");
}

void ByteWriter::Int32(std::int32_t number) {
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint32_t>(number) >> shift);
}

void ByteWriter::String(std::string_view text) {
  std::size_t length = text.size();
  // Byte keeps the low eight bits: 300 goes out as 0xAC, then 300 >> 7 = 2 ends the length.
  for (; length > kLengthBits; length >>= 7) Byte(length | kMoreFollows);
  Byte(length);
  Raw(text);
}

}  // namespace oska::nrbf
