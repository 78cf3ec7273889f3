// The prologue and the ten episodes: their pages, their ciphers and their music.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace oska {

inline constexpr int kLetterCount = 26;
inline constexpr int kEpisodeCount = 11;

// By letter, A = 0.
using LetterMap = std::array<int, kLetterCount>;

// Letter i of the plain alphabet is enciphered as letter i of these. docs/solutions.md tells how
// the player finds each.
inline constexpr std::array<std::string_view, 9> keyMono{
    "yzabcdefghijklmnopqrstuvwx", "fulmarbcdeghijknopqstvwxyz", "mopqrsuwxyzviglantbcdefhjk",
    "mlkjihgfedcbazyxwvutsrqpon", "ljxefhudnostqriywzgbpavkmc", "yogqvwnluhzdxcirtaeskmjpbf",
    "nwxupqrjfdoegvayihtclbmkzs", "tuvwxyzblamescdfghijknopqr", "tomasbcdefghijklnpqruvwxyz",
};

struct Episode {
  int pageCount;
  std::string_view alphabet;
  int unsolvedTrack;
  int solvedTrack;
  std::vector<int> secretPages;  // counted from 1, ascending
  std::vector<int> hintPages;

  bool IsSecret(int page) const;
  bool IsHint(int page) const;
  // Where the player is put once the episode is solved.
  int LandingPage() const { return secretPages.front(); }
  // The right plug for each wire: the inverse of the alphabet.
  LetterMap AnswerTable() const;
};

// `number` is 0 for the prologue, up to 10.
const Episode& EpisodeAt(int number);

std::string PageTerm(int episode, int page);

// An episode's pages in order, in one of the localization's languages.
std::vector<std::string> PageTexts(int episode, std::string_view language);

}  // namespace oska
