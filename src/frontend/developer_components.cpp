/*
 * Logs a text and then the distinct characters in it. The text is split into UTF-16 units,
 * repeated units are dropped, and the rest is joined up again for the log.
 */
#include "frontend/developer_components.h"

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/text/utf8.h"

namespace oska {
namespace {

constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr char16_t kHighSurrogate = 0xd800;
constexpr char16_t kLowSurrogate = 0xdc00;

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t c : DecodeUtf8(text)) {
    if (c < kBeyondBasicPlane) {
      units += static_cast<char16_t>(c);
    } else {
      // U+1F600 less 0x10000 is 0xF600, whose upper bits give 0xD83D and lower ten 0xDE00. The low
      // half needs no subtraction, as 0x10000 has none of those bits.
      units += static_cast<char16_t>(kHighSurrogate + ((c - kBeyondBasicPlane) >> 10));
      units += static_cast<char16_t>(kLowSurrogate + (c & 0x3ff));
    }
  }
  return units;
}

// Characters may share a surrogate, so some are left without their other half: the log shows those
// as the replacement character.
std::string ToUtf8(std::u16string_view units) {
  std::u32string characters;
  for (const char16_t unit : units) {
    // The top six bits tell the halves apart. A finished pair lies above 0xFFFF, so it is never
    // taken for a high half again.
    const bool completesPair = (unit & 0xfc00) == kLowSurrogate && !characters.empty() &&
                               (characters.back() & ~0x3ffU) == kHighSurrogate;
    if (completesPair) {
      characters.back() = kBeyondBasicPlane + ((characters.back() & 0x3ff) << 10) + (unit & 0x3ff);
    } else {
      characters += unit;
    }
  }
  return EncodeUtf8(characters);
}

}  // namespace

void ChatacterSetControl::LanguageButtonClicked(int i) {
  const char* file = i == 1 ? "ld_sc.txt" : "ld_jp.txt";
  const std::optional<std::string> text = i == 1 || i == 2 ? ReadFile(file) : "";
  if (!text) {
    Log("Can't read {}", file);
    return;
  }
  Log("{}", *text);
  Log("{}", ToUtf8(GetDistinctValues(ToUtf16(*text))));
}

}  // namespace oska
