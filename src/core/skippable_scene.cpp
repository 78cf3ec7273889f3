/*
 * Runs the ending of a scene, played out or cut short: a skip stops all routines before starting
 * its own, so PlayScene cannot go on beside it.
 */
#include "core/skippable_scene.h"

namespace oska {

void SkippableScene::SkipButtonClicked() {
  if (!AcceptClick()) return;
  StopAllRoutines();
  StartRoutine(SkipSceneIE());
}

Routine SkippableScene::Leave(float seconds, GameController::CURRENTSCENE next) {
  HoldCursor();
  BlackCurtain->catchesPointer = true;
  BlackCurtain->Fade(1, seconds);
  co_await Seconds(seconds);
  GameController::SceneChange(next);
}

}  // namespace oska
