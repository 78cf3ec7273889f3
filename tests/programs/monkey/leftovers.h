// What a sequence that was cut short, or that ran twice, leaves behind without stopping the game.
#pragma once

#include "support/player.h"

namespace oska {

// For a desk on which everything has been closed and has come to rest. Throws PlayerError.
void CheckForLeftovers(Player& player);

}  // namespace oska
