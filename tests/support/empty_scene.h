// A scene with nothing in it, in which a test puts together just what it is about.
#pragma once

#include "support/player.h"

namespace oska {

inline Node& EnterEmptyScene(Player& player) {
  Stage& stage = player.engine().stage();
  stage.AddScene("Empty", [](Node& /*root*/) {});
  stage.LoadScene("Empty");
  player.Frame();
  return stage.root();
}

}  // namespace oska
