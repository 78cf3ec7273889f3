/*
 * Checks the letter substitution that enciphers page texts: which characters it changes, keeps or
 * drops, what it does with an unfit alphabet, and that each episode's answer table turns it back.
 */
#include "episode/cipher.h"

#include <gtest/gtest.h>

#include "episode/episodes.h"

namespace oska {
namespace {

// Swaps a with z, b with y and so on, so that expected results can be worked out by eye.
constexpr std::string_view kReversed = "zyxwvutsrqponmlkjihgfedcba";

TEST(Cipher, KeepsCaseAndTheBoardsMarksAndDropsGapsAndPunctuation) {
  struct Case {
    const char* plain;
    bool spaceNeed;
    const char* enciphered;
  };
  for (const Case& each : std::vector<Case>{
           {"", false, ""},
           {"Abc", false, "Zyx"},
           {"#A/&B&7é", false, "#Z/&Y&7é"},
           {R"(A—B-C ?!.,'":;D)", false, "ZYXW"},
           {"A—B, C.", true, "Z—Y, X."},
       }) {
    EXPECT_EQ(Encipher_Mono(each.plain, kReversed, each.spaceNeed), each.enciphered);
  }
}

TEST(Cipher, GivesNothingForAnAlphabetOfTheWrongLength) {
  // Starts with old text to show that a failed call empties the output and does not leave it as it
  // was.
  std::string output = "stale";
  EXPECT_FALSE(MonoAlphabeticCipher("abc", kReversed, kReversed.substr(1), output));
  EXPECT_EQ(output, "");
  EXPECT_EQ(Encipher_Mono("abc", kReversed.substr(1), false), "");
}

TEST(Cipher, IsUndoneByEachEpisodesAnswerTable) {
  const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int number = 0; number < kEpisodeCount; ++number) {
    const Episode& episode = EpisodeAt(number);
    std::string text = Encipher_Mono(plain, episode.alphabet, false);
    // The table is looked up by the enciphered letter and gives the index of the plain one.
    for (char& letter : text) letter = plain[episode.AnswerTable()[letter - 'A']];
    EXPECT_EQ(text, plain) << "episode " << number;
  }
}

}  // namespace
}  // namespace oska
