// Watches a game for what a player must never see: a missing term or glyph, a card that the board
// lacks, or text that overflows its box. It throws PlayerError at the first.
#pragma once

#include <cstddef>

#include "support/player.h"

namespace oska {

class Inspector {
 public:
  // Looks now and then from here on, as the player's `onFrame`.
  explicit Inspector(Player& player);
  ~Inspector() { player_.onFrame = nullptr; }
  Inspector(const Inspector&) = delete;
  Inspector& operator=(const Inspector&) = delete;

  void Look();

 private:
  Player& player_;
  std::size_t linesRead_ = 0;
  int frames_ = 0;
};

}  // namespace oska
