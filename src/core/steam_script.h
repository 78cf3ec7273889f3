// The front of the achievement service: one achievement for each finished episode.
#pragma once

#include "core/persistent.h"

namespace oska {

class SteamScript : public Persistent<SteamScript> {
 public:
  using Persistent::Persistent;

  // Asks for every achievement reached so far; one that is unlocked already stays as it is.
  static void UpdateAchievementForMobile();
  static void UpdateAchievement() { UpdateAchievementForMobile(); }

  void Start() override { UpdateAchievement(); }
};

}  // namespace oska
