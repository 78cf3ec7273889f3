// Plays the game from its first launch to the title after the ending, by taps, drags and keys
// alone: every tutorial, every page, every puzzle with its tools, and every menu.
#pragma once

#include <functional>
#include <string>

#include "support/player.h"

namespace oska {

// `onScreen` is given a name whenever a screen or a panel that has not been seen before is showing.
// `language` is a GameController::LanguageIndex.
void PlayWholeGame(Player& player, int language,
                   const std::function<void(const std::string& name)>& onScreen = {});

}  // namespace oska
