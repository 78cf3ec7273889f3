// Reads the tutorial's panels as a player does, and tells which there were.
#pragma once

#include <optional>
#include <vector>

#include "messenger/tutorial_comp.h"
#include "support/moves.h"

namespace oska {

using Panels = std::vector<TutorialPanel>;

inline std::optional<TutorialPanel> ShownPanel() {
  const auto& panels = TutorialComp::me->Panels;
  for (std::size_t i = 0; i < panels.size(); ++i) {
    if (Visibility(panels[i]->node()) == 1) return static_cast<TutorialPanel>(i);
  }
  return std::nullopt;
}

// Taps on until the desk is free. At the panel `leaveAt` it taps the exit button instead.
inline Panels ReadPanels(Player& player, std::optional<TutorialPanel> leaveAt = {}) {
  Panels read;
  ReadUntil(player, "the tutorial to end", [&] {
    const auto panel = ShownPanel();
    if (TutorialComp::me->isInteractable && panel && (read.empty() || read.back() != panel)) {
      read.push_back(*panel);
      if (panel == leaveAt) player.Tap("HELP_LEAVE");
    }
    return IsFree();
  });
  return read;
}

// Nothing is left showing, or waiting to take the next tutorial's press.
inline bool IsTutorialPutAway() {
  const TutorialComp& tutorial = *TutorialComp::me;
  return !tutorial.isInteractable && !tutorial.TutorialCG.blocksPointer &&
         !tutorial.ExitButtonCG->blocksPointer &&
         std::ranges::none_of(tutorial.Masks, &Node::active) &&
         std::ranges::none_of(tutorial.Panels, [](Group* panel) { return panel->alpha.Get() > 0; });
}

}  // namespace oska
