/*
 * Keeps the facts of the episodes in one table, indexed by episode number. The other functions
 * derive from it whether a page is secret or a hint, the right plugs, and the texts of an
 * episode's pages.
 */
#include "episode/episodes.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/services.h"

namespace oska {

// The search needs ascending lists, so a page out of order in the table could be missed.
bool Episode::IsSecret(int page) const { return std::ranges::binary_search(secretPages, page); }

bool Episode::IsHint(int page) const { return std::ranges::binary_search(hintPages, page); }

// In episode 2 plain A is enciphered as f, so table[5] is 0. An alphabet that lacked a letter
// would leave its entry at 0, which reads as A.
LetterMap Episode::AnswerTable() const {
  LetterMap table{};
  for (int plain = 0; plain < kLetterCount; ++plain) table[alphabet[plain] - 'a'] = plain;
  return table;
}

const Episode& EpisodeAt(int number) {
  // Pages, alphabet, the tracks before and after solving, secret pages, hint pages.
  static const std::array<Episode, kEpisodeCount> kEpisodes{{
      {16, keyMono[0], 0, 0, {15, 16}, {}},
      {20, keyMono[0], 1, 0, {15, 16, 17, 18, 19, 20}, {6}},
      {24, keyMono[1], 1, 0, {11, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {24}},
      {28, keyMono[2], 1, 3, {13, 17, 18, 19, 20, 22, 25, 26, 27, 28}, {16, 24}},
      {38, keyMono[3], 1, 3, {4, 5, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37, 38}, {28}},
      {37, keyMono[4], 3, 4, {15, 23, 24, 25, 26, 32, 33, 34, 35, 36, 37}, {9}},
      {20, keyMono[5], 1, 4, {8, 15, 16, 19, 20}, {2}},
      {37,
       keyMono[6],
       3,
       2,
       {9, 10, 11, 12, 13, 14, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37},
       {}},
      {26, keyMono[7], 1, 4, {18, 19, 20, 21, 22, 23, 24, 25, 26}, {}},
      {30, keyMono[8], 3, 1, {8, 21, 22, 23, 24, 30}, {}},
      {20, keyMono[0], 0, 2, {15, 16, 17, 18, 19, 20}, {}},
  }};
  // A number outside 0 to 10 throws std::out_of_range.
  return kEpisodes.at(number);
}

std::string PageTerm(int episode, int page) { return fmt::format("CHA{}_{}", episode, page); }

std::vector<std::string> PageTexts(int episode, std::string_view language) {
  std::vector<std::string> texts;
  for (int page = 1; page <= EpisodeAt(episode).pageCount; ++page) {
    texts.push_back(Texts().Translate(PageTerm(episode, page), language));
  }
  return texts;
}

}  // namespace oska
