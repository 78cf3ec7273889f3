/*
 * Plays the logo film and then one drawn clip, each in the Chinese version if that is the
 * language, before going to the title.
 */
#include "frontend/logo_control.h"

#include "core/game_controller.h"
#include "core/save_control.h"
#include "core/settings.h"
#include "platform/base/log.h"

namespace oska {
namespace {

// Once the game is finished, the ending's clip joins the draw.
int ChooseClip() {
  constexpr int kEnding = LogoControl::kEndingClip;
  if (Game().IsEndingOn) return kEnding;
  // The upper bound is not drawn itself, so adding one lets the ending's clip in.
  return RandomRange(0, Saved("CHAPTER_OPEN") >= kAllFinished ? kEnding + 1 : kEnding);
}

}  // namespace

void LogoControl::Awake() { Game().CurrentScene = GameController::LOGO; }

void LogoControl::Update() {
  if (PollRelease()) isNextButtonClicked = true;
}

Routine LogoControl::PlayScene() {
  const bool isChinese = Game().LanguageIndex == kChinese;
  System().HideSystemPointer();
  VP->Play(isChinese ? LogoVideo_China : LogoVideo, 0);
  // Gives the film time to start, since the wait below ends as soon as nothing is playing.
  co_await Seconds(1);
  co_await Until([this] { return !VP->IsPlaying(); });

  const int clip = ChooseClip();
  Log("Random Video Clip Number : {}", clip);
  VP->Play((isChinese ? VCs_China : VCs)[clip], FilmVolume());
  co_await Seconds(1);
  isInteractable = true;
  co_await Until([this] { return !VP->IsPlaying() || isNextButtonClicked; });

  // Cleared only now, because ChooseClip needed it.
  Game().IsEndingOn = false;
  GameController::SceneChange(GameController::TITLE);
}

}  // namespace oska
