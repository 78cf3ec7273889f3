// The substitution cipher of the secret pages.
#pragma once

#include <string>
#include <string_view>

namespace oska {

// Replaces each letter of `oldAlphabet` by its counterpart, keeping its case. False, with an empty
// output, if the alphabets differ in length.
bool MonoAlphabeticCipher(std::string_view input, std::string_view oldAlphabet,
                          std::string_view newAlphabet, std::string& output);

// Without `spaceNeed`, word gaps and punctuation are dropped too; the board's marks stay.
std::string Encipher_Mono(std::string_view input, std::string_view cipherAlphabet, bool spaceNeed);

}  // namespace oska
