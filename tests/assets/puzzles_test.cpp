// Works each puzzle as a player would: from the blue words, the memo and the tools' pictures' data,
// and without a look at the key. Only then is the result held against the game's answer table.
#include <gmock/gmock.h>

#include "assets/shipped.h"
#include "episode/cipher.h"
#include "episode/correct_answer_comp.h"
#include "episode/episodes.h"

namespace oska {
namespace {

using Plugs = std::map<char, char>;  // by wire

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The greatest number that the words start or end with: "TWO FORWARD", "PLUSSEVEN".
int NumberIn(std::string_view words) {
  constexpr std::array kNumbers{"ONE",     "TWO",       "THREE",    "FOUR",     "FIVE",
                                "SIX",     "SEVEN",     "EIGHT",    "NINE",     "TEN",
                                "ELEVEN",  "TWELVE",    "THIRTEEN", "FOURTEEN", "FIFTEEN",
                                "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY"};
  for (int number = kNumbers.size(); number > 0; --number) {
    const char* name = kNumbers[number - 1];
    if (words.starts_with(name) || words.ends_with(name)) return number;
  }
  throw std::runtime_error("No number in " + std::string(words));
}

// Each wire of the upper row goes to the plug under it.
Plugs Columns(std::string_view upper, std::string_view lower) {
  Plugs plugs;
  for (std::size_t i = 0; i < lower.size(); ++i) plugs[upper.at(i)] = lower[i];
  return plugs;
}

Plugs Ruler(const std::string& keyword, int shift) {
  std::string tiles;
  for (const char letter : keyword + kAlphabet) {
    if (tiles.find(letter) == tiles.npos) tiles += letter;
  }
  return Columns(tiles, (kAlphabet + kAlphabet).substr(shift, kLetterCount));
}

// Each two letters are the ends of a piece of the mirror.
Plugs Mirror(const std::vector<std::string>& ends) {
  Plugs plugs;
  for (std::size_t i = 0; i < ends.size(); i += 2) {
    const char first = ends[i][0];
    const char last = ends.at(i + 1)[0];
    for (char wire = first; wire <= last; ++wire) {
      plugs[wire] = static_cast<char>(first + last - wire);
    }
  }
  return plugs;
}

class ShippedPuzzle : public testing::TestWithParam<int> {
 protected:
  Plugs WorkOut() const {
    const std::vector<std::string> blue = BlueWords();
    switch (GetParam()) {
      case 1: return Ruler("", NumberIn(blue.at(0)));
      case 2: return Ruler(blue.at(0), 0);
      case 3: return Ruler(blue.at(0), NumberIn(blue.at(1)));
      case 4: return Mirror(blue);
      case 5: return Columns(PadRow(blue.at(0)), kAlphabet);
      case 6: return Columns(PadRow(blue.at(0)), PadRow(blue.at(1)));
      case 7: return CountedLetters();
      case 8: return Ruler(GrilleReading(1), NumberIn(GrilleReading(3)));
      case 9: return Ruler(FlashedWord(), 0);
      default: return Ruler("", NumberIn(MarkedWordsOfFirstMemo()));  // the last is labelled 0 too
    }
  }

  // How often each letter is on the secret pages, as the board shows them.
  std::map<char, int> ShownLetters() const {
    std::map<char, int> counts;
    for (const std::string& shown : ShownSecretPages()) {
      for (const char c : shown) {
        if (IsLetter(c)) ++counts[c];
      }
    }
    return counts;
  }

  // The secret pages as the board shows them, with no gaps.
  std::vector<std::string> ShownSecretPages() const {
    std::vector<std::string> pages;
    for (const int page : episode_.secretPages) {
      pages.push_back(Encipher_Mono(BoardTextOf(page), episode_.alphabet, false));
    }
    return pages;
  }

  int BarHeight(char letter) const { return bars_.at(std::string{letter}).get<int>(); }

  std::string EnglishOrder() const { return clues_["graph"]["english_order"]; }

  std::string TallestBarsFirst() const {
    std::string letters = kAlphabet;
    std::ranges::sort(letters, std::greater(), [this](char letter) { return BarHeight(letter); });
    return letters;
  }

  const Episode& episode_ = EpisodeAt(GetParam());
  const nlohmann::json clues_ = ShippedJson("puzzles.json");
  const nlohmann::json bars_ = ShippedJson("art/clues/graph.json");

 private:
  const std::string& BoardTextOf(int page) const { return board_.at(PageTerm(GetParam(), page)); }

  std::vector<std::string> BlueWords() const {
    std::string pages;
    for (const int page : episode_.hintPages) pages += BoardTextOf(page);
    return Enclosed(pages, "&", "&");
  }

  static std::string MarkedWordsOfFirstMemo() {
    std::string words = Enclosed(ShippedTexts("en").at("CLUE_0"), ">", "</").at(0);
    for (char& c : words) c = static_cast<char>(std::toupper(c));
    return words;
  }

  std::string PadRow(const std::string& number) const {
    return clues_["pad"]["rows"].at(std::to_string(NumberIn(number)));
  }

  // The bars that stand clear of their neighbours keep their place in the usual order; the others
  // may be either way round. THE, the commonest word, then gives H.
  Plugs CountedLetters() const {
    constexpr int kClearLead = 5;
    const std::string order = EnglishOrder();
    const std::string bars = TallestBarsFirst();
    const auto height = [&](std::size_t rank) { return BarHeight(bars.at(rank)); };
    Plugs plugs;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
      const bool clearAbove = rank == 0 || height(rank - 1) - height(rank) >= kClearLead;
      if (clearAbove && height(rank) - height(rank + 1) >= kClearLead) {
        plugs[bars[rank]] = order[rank];
      }
    }
    plugs[CommonestMiddle(WireOf(plugs, 'T'), WireOf(plugs, 'E'))] = 'H';
    return plugs;
  }

  static char WireOf(const Plugs& plugs, char plug) {
    const auto found = std::ranges::find(plugs, plug, &Plugs::value_type::second);
    if (found == plugs.end()) throw std::runtime_error(std::string("No wire for ") + plug);
    return found->first;
  }

  // The letter most often shown between the two, in runs of three on the secret pages.
  char CommonestMiddle(char first, char last) const {
    std::map<char, int> middles;
    for (const std::string& shown : ShownSecretPages()) {
      for (std::size_t i = 2; i < shown.size(); ++i) {
        if (shown[i - 2] == first && shown[i] == last && IsLetter(shown[i - 1])) {
          ++middles[shown[i - 1]];
        }
      }
    }
    if (middles.empty()) throw std::runtime_error("No run of three between the two");
    return std::ranges::max_element(middles, {}, &std::pair<const char, int>::second)->first;
  }

  std::string GrilleReading(int turns) const {
    const std::vector<std::string> rows = clues_["grille"]["letters"];
    std::vector<std::pair<int, int>> holes = clues_["grille"]["holes"];
    for (auto& hole : holes) {
      for (int turn = 0; turn < turns; ++turn) hole = {hole.second, rows.size() - 1 - hole.first};
    }
    std::ranges::sort(holes);
    std::string reading;
    for (const auto& [row, column] : holes) reading += rows.at(row).at(column);
    return reading;
  }

  std::string FlashedWord() const {
    std::string word;
    for (const auto& flashes : clues_["signals"]["flashes"]) {
      for (const auto& entry : clues_["signals"]["code"].items()) {
        if (entry.value() == flashes) word += entry.key();
      }
    }
    return word;
  }

  const TextsByTerm board_ = ShippedTexts("cipher");
};

TEST_P(ShippedPuzzle, ItsCluesLeadToFiveTruePairsAndToNoFalseOne) {
  const LetterMap answer = episode_.AnswerTable();
  const std::map<char, int> shown = ShownLetters();
  int usablePairs = 0;
  for (const auto& [wire, plug] : WorkOut()) {
    EXPECT_EQ(plug, 'A' + answer[wire - 'A']) << "wire " << wire;
    if (wire != plug && shown.contains(wire)) ++usablePairs;
  }
  EXPECT_GE(usablePairs, kPairsToSolve);

  const auto hasPlug = [&answer](const auto& letter) {
    return 'A' + answer[letter.first - 'A'] != letter.first;
  };
  EXPECT_GE(std::ranges::count_if(shown, hasPlug), 8);
}

INSTANTIATE_TEST_SUITE_P(Episode, ShippedPuzzle, testing::Range(0, kEpisodeCount));

using ShippedGraph = ShippedPuzzle;

TEST_P(ShippedGraph, CountsTheLettersThatTheBoardShows) {
  std::map<char, int> shown = ShownLetters();
  for (const char letter : kAlphabet) EXPECT_EQ(BarHeight(letter), shown[letter]) << letter;
}

// Ranks alone would be a lookup: the log's own letters stray from the usual order, and a player has
// to read some words to put them right.
TEST_P(ShippedGraph, GivesAFalsePairToThePlayerWhoTrustsEveryRank) {
  const LetterMap answer = episode_.AnswerTable();
  const std::string order = EnglishOrder();
  const std::string bars = TallestBarsFirst();
  int falsePairs = 0;
  for (std::size_t rank = 0; rank < order.size(); ++rank) {
    if ('A' + answer[bars[rank] - 'A'] != order[rank]) ++falsePairs;
  }
  EXPECT_GT(falsePairs, 0);
}

INSTANTIATE_TEST_SUITE_P(Episode, ShippedGraph, testing::Values(7));

}  // namespace
}  // namespace oska
