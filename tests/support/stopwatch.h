// Times the game by its own clock.
#pragma once

#include "support/player.h"

namespace oska {

// A tap takes three frames, and each wait of a sequence may end a frame late.
inline constexpr double kFewFrames = 0.1;

inline double SecondsUntil(Player& player, const Player::Condition& condition) {
  const double start = Clock::Now();
  player.WaitUntil("what is being timed", condition, 300);
  return Clock::Now() - start;
}

inline double SecondsUntilScene(Player& player, std::string_view scene) {
  return SecondsUntil(player, [&] { return player.Scene() == scene; });
}

}  // namespace oska
