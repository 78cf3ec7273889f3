/*
 * Unlocks all achievements up to the last finished episode at each call: a CHAPTER_OPEN of 2 gives
 * ACH_0, ACH_1 and ACH_2, and -1 gives none.
 */
#include "core/steam_script.h"

#include <fmt/core.h>

#include "core/save_control.h"

namespace oska {

void SteamScript::UpdateAchievementForMobile() {
  for (int episode = 0; episode <= kAllFinished; ++episode) {
    if (Saved("CHAPTER_OPEN") < episode) continue;
    AchievementService().Unlock(fmt::format("ACH_{}", episode));
  }
}

}  // namespace oska
