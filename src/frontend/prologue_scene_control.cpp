#include "frontend/prologue_scene_control.h"

#include "core/game_controller.h"
#include "episode/front_text_control.h"

namespace oska {

void PrologueSceneControl::Awake() {
  Game().CurrentScene = GameController::PROLOGUE;
  curtainLoan_ = Cursor().Curtain.Lend([this](bool held) { BlackCurtain->catchesPointer = held; });
}

Routine PrologueSceneControl::PlayScene() {
  BlackCurtain->Fade(0, 2);
  co_await FrontTextControl::me->PrologueWrite();
  co_await Leave(0.5f);
}

void PrologueSceneControl::SkipButtonClicked() {
  if (!AcceptClick()) return;
  StopAllRoutines();
  StartRoutine(SkipSceneIE());
}

Routine PrologueSceneControl::SkipSceneIE() {
  FrontTextControl::me->isInteractable = false;
  FrontTextControl::me->StopSFX();
  HoldCursor();
  co_await Leave(1.5f);
}

Routine PrologueSceneControl::Leave(float seconds) {
  BlackCurtain->catchesPointer = true;
  BlackCurtain->Fade(1, seconds);
  co_await Seconds(seconds);
  GameController::SceneChange(GameController::EPISODE);
}

}  // namespace oska
