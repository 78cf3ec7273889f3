/*
 * Plays the prologue's pages to their end or breaks them off when skipped, and either way leaves
 * for the episode.
 */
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
  co_await Leave(0.5f, GameController::EPISODE);
}

Routine PrologueSceneControl::SkipSceneIE() {
  // Input and sound are cut before the wait for Leave, so neither goes on during the way out.
  FrontTextControl::me->isInteractable = false;
  FrontTextControl::me->StopSFX();
  co_await Leave(1.5f, GameController::EPISODE);
}

}  // namespace oska
