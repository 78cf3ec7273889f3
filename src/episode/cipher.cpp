/*
 * Enciphers by place: a letter's index in one alphabet selects its replacement in the other, and
 * Encipher_Mono can then strip gaps and punctuation.
 */
#include "episode/cipher.h"

#include "platform/text/utf8.h"

namespace oska {

bool MonoAlphabeticCipher(std::string_view input, std::string_view oldAlphabet,
                          std::string_view newAlphabet, std::string& output) {
  output.clear();
  if (oldAlphabet.size() != newAlphabet.size()) return false;
  for (const char c : input) {
    // With "yzab..." as the new alphabet, C is looked up as c, place 2, becomes a and comes out as
    // A.
    const int caseShift = c >= 'A' && c <= 'Z' ? 'a' - 'A' : 0;
    const std::size_t place = oldAlphabet.find(static_cast<char>(c + caseShift));
    output +=
        place == std::string_view::npos ? c : static_cast<char>(newAlphabet[place] - caseShift);
  }
  return true;
}

std::string Encipher_Mono(std::string_view input, std::string_view cipherAlphabet, bool spaceNeed) {
  std::string output;
  MonoAlphabeticCipher(input, "abcdefghijklmnopqrstuvwxyz", cipherAlphabet, output);
  if (spaceNeed) return output;

  constexpr std::u32string_view kDropped = U"— ?!.,'\":;-";
  // The long dash takes several bytes in UTF-8, so whole characters are compared.
  std::u32string characters = DecodeUtf8(output);
  std::erase_if(characters, [&](char32_t c) { return kDropped.find(c) != kDropped.npos; });
  return EncodeUtf8(characters);
}

}  // namespace oska
