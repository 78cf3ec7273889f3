/*
 * Moves the title between its panels and out to other scenes. Which panel is open is read from the
 * groups' interactable flags: Dismiss clears the flag, Emerge sets it, and the back key searches
 * for it. Routines started by a click or the back key hold a TouchLock until they finish.
 * InitAllButtons has to run before the menus move, because the later slides are computed from the
 * rest positions it records.
 */
#include "frontend/menu_control.h"

#include <fmt/core.h>

#include "core/save_control.h"
#include "core/sound_controller.h"
#include "core/touch_lock.h"
#include "frontend/more_button_comp.h"

namespace oska {
namespace {

using enum MenuControl::Panel;

// The panel that each is reached from.
constexpr std::array<MenuControl::Panel, MenuControl::kPanelCount> kParents{
    FirstButtonsCG,  FirstButtonsCG,  OptionButtonsCG, OptionButtonsCG,
    OptionButtonsCG, OptionButtonsCG, FirstButtonsCG,
};

}  // namespace

void MenuControl::Awake() {
  Game().CurrentScene = GameController::TITLE;
  backKeyLoan_ = Game().BackKey.Lend([this] { ExitButtonFromESC(); });
}

void MenuControl::InitAllButtons() {
  VersionText->SetText(fmt::format("BUILD {:.7g}", Game().GameVersion));
  // Read before anything moves: a reading taken in mid-slide would become the new place of rest.
  originalLogoPos = LogoImage->node().position.Get();
  originalButtonsPosX = Panels[FirstButtonsCG]->node().x();
  originalPlayButtonX = PlayButton->node().x();
  // These two shifts add to the layout's own positions, so a second run would move the buttons by
  // 15 and 30 again.
  OptionsButton->node().SetY(OptionsButton->node().y() - 15);
  CreditsButton->node().SetY(CreditsButton->node().y() - 30);
  ResetButton->node().SetY(-45);
  QuitButton->node().active = GraphicsButton->node().active = false;
  for (Label* entry : Entries()) entry->Fade(0);
  DeleteDoneText->Fade(0);
  LogoImage->Fade(0);
}

Routine MenuControl::Reveal() {
  const TouchLock lock;
  InitAllButtons();
  co_await Seconds(1);
  // Reads the flag and clears it in one step, so a single return from the credits skips the start
  // of the track only once.
  if (!std::exchange(Game().IsFromCredits, false)) {
    SoundController::me->StartBGM(SoundController::kTitleTrack, 0);
  }
  BlackCurtain->Fade(0, 2);
  LogoImage->Fade(1, 1);
  LogoImage->node().SetX(originalLogoPos.x + 50);
  LogoImage->node().MoveX(originalLogoPos.x, 1.5f, Ease::OutExpo);
  co_await Seconds(2);
  co_await ShowMenus();
  Cursor().ShowIdleCursorAgain();
}

Routine MenuControl::ShowMenus() {
  const TouchLock lock;
  MoreButtonComp::me->ShowMoreButton();
  for (Label* entry : Entries()) {
    co_await Seconds(0.15f);
    entry->node().SetX(originalPlayButtonX - kSlide);
    entry->node().MoveX(originalPlayButtonX, 0.35f, Ease::OutBack);
    entry->Fade(1, 0.35f);
  }
  // The last entry sets off at 0.45 s and slides for 0.35 s, so input opens at 0.8 s, with all
  // three in place.
  co_await Seconds(0.35f);
  Panels[FirstButtonsCG]->TakeInput(true);
}

Routine MenuControl::DismissMenus() {
  const TouchLock lock;
  // The opening can be replayed from the option panel, which must not stay behind.
  if (Panels[OptionButtonsCG]->interactable) StartRoutine(Dismiss(OptionButtonsCG, -1));
  Panels[FirstButtonsCG]->TakeInput(false);
  const std::array lastFirst{CreditsButton, OptionsButton, PlayButton};
  for (Label* entry : lastFirst) {
    entry->node().MoveX(originalPlayButtonX - kSlide, 0.5f, Ease::OutBack);
    entry->Fade(0, 0.25f);
    co_await Seconds(0.15f);
  }
  MoreButtonComp& more = *MoreButtonComp::me;
  if (more.isSubOpened && !more.isMoving) co_await more.CloseButtonAni();
  more.HideMoreButton();
  // Outlasts the 0.5 s slides still running, so that putting everything back below does not fight
  // with them.
  co_await Seconds(0.55f);
  for (Label* entry : Entries()) entry->node().SetX(originalPlayButtonX);
  more.ResetButtonPos();
}

void MenuControl::Click(Routine routine) {
  if (AcceptClick()) StartRoutine(std::move(routine));
}

void MenuControl::EnterClicked(Panel panel) { Click(Navigate(kParents[panel], panel)); }

void MenuControl::BackClicked(Panel panel) { Click(Navigate(panel, kParents[panel])); }

// Goes up one level per press, for example sound, options, first buttons, quit, and then out of
// the game. The first panel is its own parent, hence its separate case. While one panel gives way
// to another none is interactable, and the press is ignored.
void MenuControl::ExitButtonFromESC() {
  const auto* shown = std::ranges::find(Panels, true, &Group::interactable);
  if (!Game().IsTouchAvailable || shown == Panels.end()) return;
  const auto panel = static_cast<Panel>(shown - Panels.begin());
  if (panel == QuitButtonsCG) {
    StartRoutine(CloseTheSceneIE(QUIT));
  } else {
    StartRoutine(Navigate(panel, panel == FirstButtonsCG ? QuitButtonsCG : kParents[panel]));
  }
}

// A panel left for a deeper one moves left; one left on the way back moves right.
Routine MenuControl::Navigate(Panel from, Panel to) {
  const TouchLock lock;
  // From the first buttons to the options gives -1, as the parent of the options is the panel
  // being left; the way back gives 1.
  co_await Dismiss(from, kParents[to] == from ? -1 : 1);
  co_await Emerge(to);
}

Routine MenuControl::Emerge(Panel panel) {
  Group& group = *Panels[panel];
  group.alpha.To(1, 0.25f);
  group.node().MoveX(originalButtonsPosX, 0.5f, Ease::OutBack);
  co_await Seconds(0.65f);
  group.TakeInput(true);
  if (panel == OptionButtonsCG) InitOptionTexts();
}

// Input ends before the first wait, so the panel can't be found as open while it leaves. The
// routine returns after 0.2 s with 0.4 s of the slide still to run, and the next panel's arrival
// overlaps it.
Routine MenuControl::Dismiss(Panel panel, float direction) {
  Group& group = *Panels[panel];
  group.TakeInput(false);
  co_await Seconds(0.1f);
  group.alpha.To(0, 0.25f);
  group.node().MoveX(originalButtonsPosX + direction * kSlide, 0.5f, Ease::OutBack);
  co_await Seconds(0.1f);
}

Routine MenuControl::PlayIE() {
  const TouchLock lock;
  SoundController::me->StopBGM(4);
  co_await LeaveTitle();
  const int finished = Saved("CHAPTER_OPEN");
  const bool opensWithChat = finished == kNothingFinished || finished == kAllFinished;
  GameController::SceneChange(opensWithChat ? GameController::CHATTING : GameController::EPISODE);
}

Routine MenuControl::CreditButtonClickedIE() {
  const TouchLock lock;
  co_await LeaveTitle();
  GameController::SceneChange(GameController::CREDITS);
}

Routine MenuControl::CloseTheSceneIE(CloseSceneMode i) {
  const TouchLock lock;
  SoundController::me->StopBGM(4);
  if (i == CHAT_AGAIN) {
    co_await LeaveTitle();
    GameController::SceneChange(GameController::CHATTING);
    co_return;
  }
  HoldCursor();
  co_await Seconds(0.5f);
  if (i == QUIT) {
    StartRoutine(Dismiss(QuitButtonsCG, -1));
    co_await Seconds(0.1f);
    MoreButtonComp::me->HideMoreButton();
    co_await FadeToBlack();
    GameController::QuitTheGame();
    co_return;
  }
  (i == APPLY_LANGUAGE ? ApplyLanguage : ApplyResolution)();
  GameController::SceneChange(GameController::LOGO);
}

// DismissMenus runs beside the fade, not before it. It takes about 1 s, or 1.35 s if the link has
// to fold first, while the fade returns after 4 s, so the menus are put back before the caller
// changes the scene.
Routine MenuControl::LeaveTitle() {
  HoldCursor();
  co_await Seconds(0.5f);
  StartRoutine(DismissMenus());
  co_await FadeToBlack();
}

Routine MenuControl::FadeToBlack() {
  BlackCurtain->Fade(1, 3);
  co_await Seconds(1);
  LogoImage->Fade(0, 1);
  LogoImage->node().MoveX(originalLogoPos.x + 40, 1, Ease::InExpo);
  co_await Seconds(3);
}

}  // namespace oska
