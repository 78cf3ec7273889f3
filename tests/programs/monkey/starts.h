// Where a run begins: a save, and the stage of the game to which it is played before the first
// burst. A save knows only of finished episodes, so the stages within one have to be played to.
#pragma once

#include "programs/monkey/dice.h"
#include "support/player.h"

namespace oska {

struct Milestone {
  const char* name;
  bool (*isReached)();
};

struct Start {
  Launch launch;
  Milestone milestone;
};

Start DrawStart(Dice& dice);
// One that lies ahead of a player at the beginning of that episode.
Milestone DrawMilestone(Dice& dice, int episode);

}  // namespace oska
