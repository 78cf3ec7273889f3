// The title's options. A language or a screen size takes effect only when it is applied.
#include "core/settings.h"
#include "core/sound_controller.h"
#include "core/touch_lock.h"
#include "frontend/menu_control.h"
#include "platform/base/log.h"

namespace oska {
namespace {

struct WindowSize {
  int width;
  int height;
};

// From ResolutionIndex 1 on; 0 is full screen.
constexpr std::array<WindowSize, 5> kWindowSizes{
    {{640, 360}, {960, 540}, {1280, 720}, {1920, 1080}, {2560, 1440}}};

}  // namespace

void MenuControl::InitOptionTexts() const {
  LanguageTextChange();
  ResolutionTextChange();
  SFXTextChange();
  MusicTextChange();
}

void MenuControl::LanguageChange(bool trueForLeftFalseForRight) {
  if (!AcceptClick()) return;
  StepSetting(Game().LanguageIndex, trueForLeftFalseForRight);
  StoreSetting("LanguageIndex", Game().LanguageIndex);
  LanguageTextChange();
}

void MenuControl::ResolutionChange(bool trueForLeftFalseForRight) {
  if (!AcceptClick()) return;
  StepSetting(Game().ResolutionIndex, trueForLeftFalseForRight);
  ResolutionTextChange();
}

void MenuControl::LanguageTextChange() const {
  std::array<std::string, kLanguageTerms.size()> names;
  std::ranges::transform(kLanguageTerms, names.begin(), Translate);
  Language.ShowChoice(Game().LanguageIndex, names);
}

void MenuControl::ResolutionTextChange() const {
  std::vector names{Translate("FULL_SCREEN")};
  for (const WindowSize size : kWindowSizes) {
    names.push_back(std::to_string(size.width) + " X " + std::to_string(size.height));
  }
  Resolution.ShowChoice(Game().ResolutionIndex, names);
}

void MenuControl::ApplyLanguage() {
  ApplyLanguageIndex();
  StoreSetting("LanguageIndex", Game().LanguageIndex);
}

void MenuControl::ApplyResolution() {
  const int index = Game().ResolutionIndex;
  if (index == 0 && !System().IsFullScreen()) System().SetFullScreen();
  if (index >= 1 && index <= std::ssize(kWindowSizes)) {
    System().SetWindowed(kWindowSizes[index - 1].width, kWindowSizes[index - 1].height);
  }
  StoreSetting("ResolutionIndex", index);
}

// Everything goes, and the game begins again as on its first run. What can't be stored stays as it
// was, and the player is not told that it went.
Routine MenuControl::OptionDeleteYesButtonClickedIE() {
  const TouchLock lock;
  HoldCursor();
  co_await Dismiss(DeleteButtonsCG, 1);
  const bool deleted = DeleteStoredState();
  if (!deleted) Log("The progress is not deleted, as the data folder did not take the change");
  co_await Seconds(0.5f);
  if (deleted) DeleteDoneText->Fade(1, 0.5f);
  co_await Seconds(1);
  DeleteDoneText->Fade(0, 0.5f);
  co_await Seconds(1);
  SoundController::me->StopBGM(4);
  co_await FadeToBlack();
  GameController::SceneChange(GameController::LANGUAGE);
}

}  // namespace oska
