/*
 * Loads the stored state, then either skips straight to the logo or fades in the language buttons
 * and waits for one. A choice is applied and saved before the scene fades out.
 */
#include "frontend/language_scene_control.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/settings.h"

namespace oska {

void LanguageSceneControl::Awake() { Game().CurrentScene = GameController::LANGUAGE; }

Routine LanguageSceneControl::OpenScene() {
  System().HideSystemPointer();
  CG->Hide();
  co_await Seconds(0.5f);
  LoadStoredState();
  if (Prefs().GetInt("LanguageDone") != 0) {
    GameController::SceneChange(GameController::LOGO);
    co_return;
  }
  CG->alpha.To(1, 1);
  co_await Seconds(1);
  CG->TakeInput(true);
  Cursor().ShowIdleCursorAgain();
}

void LanguageSceneControl::LanguageClicked(std::string_view mLanguage) {
  CG->TakeInput(false);
  HoldCursor();
  // The button's place in the array is the language index, so "KOREAN" gives 1. An unknown name
  // keeps the current language but still leads on.
  if (const auto* button = std::ranges::find(kButtons, mLanguage); button != kButtons.end()) {
    Game().LanguageIndex = static_cast<int>(button - kButtons.begin());
    Game().Subtitle = 1;
    ApplyLanguageIndex();
    Prefs().SetInt("LanguageIndex", Game().LanguageIndex);
    Prefs().SetInt("Subtitle", 1);
  }
  Prefs().Save();
  StartRoutine(NextScene());
}

Routine LanguageSceneControl::NextScene() {
  CG->alpha.To(0, 0.5f);
  co_await Seconds(0.75f);
  StoreSetting("LanguageDone", 1);
  GameController::SceneChange(GameController::LOGO);
}

}  // namespace oska
