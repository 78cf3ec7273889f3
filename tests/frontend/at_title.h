// What the tests of the title share.
#pragma once

#include "core/game_controller.h"
#include "frontend/menu_control.h"
#include "support/player.h"

namespace oska {

inline Launch AtTitle() { return {.firstScene = "Menu", .language = 0}; }

// Waits until the title takes input, and names the panel that shows; "" unless it is just one.
inline std::string SettledPanel(Player& player) {
  player.WaitUntil("the title to take input", [] {
    return MenuControl::me && Game().TouchStack == 0 && Game().IsTouchAvailable;
  });
  std::vector<std::string> shown;
  for (const Group* panel : MenuControl::me->Panels) {
    if (panel->alpha.Get() > 0 || panel->blocksPointer) shown.push_back(panel->node().name());
  }
  return shown.size() == 1 ? shown.front() : "";
}

inline void OpenOption(Player& player, std::string_view entry) {
  player.Tap("MENU_OPTIONS");
  player.Tap(entry);
  SettledPanel(player);
}

// No player sees the entry, but a build for a desktop may show it.
inline void RevealResolutionEntry() { MenuControl::me->GraphicsButton->node().active = true; }

}  // namespace oska
