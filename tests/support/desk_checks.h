// Questions that the tests of the desk ask again and again.
#pragma once

#include <string>

#include "core/game_controller.h"
#include "core/progress_file.h"
#include "episode/board_text.h"
#include "episode/correct_answer_comp.h"
#include "platform/storage/files.h"
#include "platform/text/utf8.h"
#include "support/moves.h"
#include "support/stopwatch.h"

namespace oska {

inline double SecondsLocked(Player& player) {
  return SecondsUntil(player, [] { return Game().TouchStack == 0; });
}

inline ProgressTable ProgressOnDisk() {
  return DecodeProgress(ReadFile(System().DataFolder() / "progressSave.dat").value());
}

// What BoardShows gives once that board text is laid out.
inline std::string CardsOf(std::string_view text) {
  std::u32string cards = DecodeUtf8(text);
  std::erase_if(cards, [](char32_t c) { return c == ' ' || c == '&' || c == '#'; });
  const bool isShort = std::ssize(cards) <= kShortBoard.CardCount();
  cards.resize((isShort ? kShortBoard : kLongBoard).CardCount(), '/');
  return EncodeUtf8(cards);
}

inline std::string PlainPage(int episode, int page) {
  return Texts().Translate(PageTerm(episode, page), "CIPHER");
}

// The lamps from the left: "*" is a lit lamp, "." a dark one and "x" a burnt-out one.
inline std::string Lamps() {
  const CorrectAnswerComp& lamps = *CorrectAnswerComp::me;
  std::string shown;
  for (int i = 0; i < kPairsToSolve; ++i) {
    const char unlit = lamps.BrokenImages[i]->enabled ? 'x' : '.';
    shown += lamps.CorrectAnswerImages[i]->enabled ? '*' : unlit;
  }
  return shown;
}

inline std::string SettledBoard(Player& player) {
  WaitForBoard(player);
  return BoardShows();
}

}  // namespace oska
