/*
 * Converts in both directions around two shared rules: IsValid refuses surrogates and codes above
 * U+10FFFF, and EncodedLength tells how many bytes a code takes. TakeCharacter removes at least
 * one byte per call, so decoding ends on any input.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace oska {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsValid(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

int EncodedLength(char32_t code) {
  return 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

// A sequence that breaks off leaves the offending byte in `bytes`: it may start a good one.
char32_t TakeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, one for a stray continuation byte, two
  // to four for a sequence.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // For E2 82 AC the lead keeps 2, and the next bytes make it 0x82 and then 0x20AC.
  char32_t code = lead & (0x7Fu >> length);
  for (int i = 1; i < length; ++i) {
    if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | static_cast<char32_t>(bytes.front() & 0x3F);
    bytes.remove_prefix(1);
  }
  // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  return IsValid(code) && EncodedLength(code) == length ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view bytes) {
  std::u32string characters;
  characters.reserve(bytes.size());
  while (!bytes.empty()) characters += TakeCharacter(bytes);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t character : characters) {
    const char32_t code = IsValid(character) ? character : kReplacement;
    int following = EncodedLength(code) - 1;
    // U+00E9 has one following byte: C0 | 3 gives C3, then 80 | 29 gives A9.
    bytes += static_cast<char>(kLeadMarks[following] | code >> (6 * following));
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return bytes;
}

}  // namespace oska
