// The text format of the letter board. Each character takes the next card, row by row, but for
// three marks: a space is a word gap, "&" turns the hint colour on or off, and "#" turns the secret
// colour on for the rest of the text. "/" is a blank card.
#pragma once

#include <string_view>
#include <vector>

namespace oska {

// What a card can show: A to Z are 0 to 25, then the blank, then punctuation.
using FlapSymbol = int;

inline constexpr FlapSymbol kFlapZ = 25;
inline constexpr FlapSymbol kFlapBlank = 26;
inline constexpr int kFlapSymbolCount = 39;

struct BoardSize {
  int columns;
  int rows;

  constexpr int CardCount() const { return columns * rows; }
};

inline constexpr BoardSize kShortBoard{12, 5};
inline constexpr BoardSize kLongBoard{16, 7};

inline constexpr float kCardPitch = 31;
inline constexpr float kCardPitchOverGap = 41;

struct BoardCard {
  FlapSymbol symbol = kFlapBlank;
  bool followsGap = false;
  bool isHint = false;
  bool isSecret = false;
};

struct BoardText {
  std::vector<BoardCard> cards;
  bool isSecret = false;  // it has a "#"

  bool IsLong() const { return static_cast<int>(cards.size()) > kShortBoard.CardCount(); }
  BoardSize Size() const { return IsLong() ? kLongBoard : kShortBoard; }
};

// A character that the board lacks becomes a blank card, and cards that do not fit the long board
// are dropped; both are logged.
BoardText ParseBoardText(std::string_view text);

}  // namespace oska
