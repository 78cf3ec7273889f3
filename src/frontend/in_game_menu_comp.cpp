/*
 * Opens, closes and swaps the menu's two panels, and passes the subtitle setting on to the bar.
 * Each animation holds a TouchLock, and a panel takes input only once it has settled. Buttons go
 * through AcceptClick, whereas the back key checks IsTouchAvailable itself and reads isMenuOn and
 * ExitCG to choose its step. HideAtOnce is the common resting state, used at the start and after
 * every closing.
 */
#include "frontend/in_game_menu_comp.h"

#include "core/settings.h"
#include "core/touch_lock.h"
#include "desk/album_comp.h"
#include "desk/lid_comp.h"
#include "episode/front_text_control.h"
#include "episode/main_scene_control.h"
#include "episode/subtitle_comp.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

constexpr float kSunken = -10;

// Leaves input off; the caller turns it on after waiting out the half-second move.
void Enter(Group& panel) {
  panel.node().SetY(kSunken);
  panel.node().MoveY(0, 0.5f, Ease::OutBack);
  panel.alpha.To(1, 0.25f);
}

void Leave(Group& panel) {
  panel.TakeInput(false);
  panel.node().MoveY(kSunken, 0.5f, Ease::OutBack);
  panel.alpha.To(0, 0.25f);
}

// While any of these holds, the back key does not open the menu.
bool IsDeskBusy() {
  return AlbumComp::me->IsAlbumOn || MainSceneControl::me->IsSolved ||
         FrontTextControl::me->isThoughtOn || LidComp::me->IsTopLocked ||
         SubtitleComp::me->textListIsOn;
}

}  // namespace

void InGameMenuComp::Start() {
  // The hook captures this, so the loan is kept in a member and ends with the object.
  backKeyLoan_ = Game().BackKey.Lend([this] { ShowMenuFromESC(); });
  HideAtOnce();
}

void InGameMenuComp::HideAtOnce() {
  isMenuOn = false;
  for (Group* group : {&CG, MenuCG, ExitCG}) group->Hide();
  for (Image* image : {BackBlack, BackBox, LogoImage}) image->Fade(0);
}

// The routine is built before the click is accepted, so this relies on its body not running until
// StartRoutine; a refused click just drops it.
void InGameMenuComp::Click(Routine routine) {
  if (AcceptClick()) StartRoutine(std::move(routine));
}

void InGameMenuComp::ShowMenuClick() {
  if (!isMenuOn) Click(ShowMenuIE());
}

void InGameMenuComp::ShowMenuFromESC() {
  if (!Game().IsTouchAvailable) return;
  if (!isMenuOn) {
    ShowMenuESC();
  } else if (ExitCG->interactable) {
    // The exit question takes input only when it is fully shown, so this press counts as the yes.
    YesClickESC();
  } else {
    StartRoutine(ExitClickIE());
  }
}

void InGameMenuComp::ShowMenuESC() {
  if (IsDeskBusy()) return;
  LidComp::me->CloseTheBoard(LidSide::Top);
  StartRoutine(ShowMenuIE());
}

void InGameMenuComp::YesClick() {
  if (AcceptClick()) YesClickESC();
}

void InGameMenuComp::YesClickESC() {
  ExitCG->TakeInput(false);
  StartRoutine(MainSceneControl::me->EndSceneIE());
}

Routine InGameMenuComp::ShowMenuIE() {
  const TouchLock lock;
  isMenuOn = true;
  CG.Show();
  // The labels are refreshed on each opening, before the panel fades in.
  MusicTextChange();
  SFXTextChange();
  SubTitleTextChange();
  LogoImage->Fade(1);
  BackBox->Fade(1, 0.3f);
  BackBlack->Fade(1, 0.3f);
  Enter(*MenuCG);
  co_await Seconds(0.65f);
  MenuCG->TakeInput(true);
}

void InGameMenuComp::FadeBoxOut() const {
  Leave(*MenuCG);
  LogoImage->Fade(0, 0.25f);
  BackBox->Fade(0, 0.25f);
}

Routine InGameMenuComp::HideMenuIE() {
  const TouchLock lock;
  isMenuOn = false;
  FadeBoxOut();
  BackBlack->Fade(0, 0.25f);
  // Slightly longer than the panel's half-second move, so HideAtOnce does not cut it off.
  co_await Seconds(0.55f);
  HideAtOnce();
}

Routine InGameMenuComp::HelpMenuIE() {
  TouchLock lock;
  HoldCursor();
  FadeBoxOut();
  co_await Seconds(1);
  HideAtOnce();
  // Released by hand, because the routine goes on through the whole tutorial and would keep touch
  // locked during it.
  lock.Release();

  FrontTextControl::me->PrepareForTutorialShort();
  co_await TutorialComp::me->ShowTutorial();
  co_await FrontTextControl::me->EndTutorial();
  // The tour has shut the lid on a last page that is waiting for the album button under it.
  if (MainSceneControl::me->lastPageIsWaiting) LidComp::me->OpenTheBoard(LidSide::Top);
}

Routine InGameMenuComp::Swap(Group* leaving, Group* entering) {
  const TouchLock lock;
  co_await Seconds(0.1f);
  Leave(*leaving);
  co_await Seconds(0.1f);
  Enter(*entering);
  co_await Seconds(0.65f);
  entering->TakeInput(true);
}

void InGameMenuComp::SubChange(bool trueForLeftFalseForRight) {
  if (!Game().IsTouchAvailable) return;
  const TouchLock lock;
  // Left is off and is stored as 0, right is on and stored as 1.
  Game().Subtitle = trueForLeftFalseForRight ? 0 : 1;
  if (Game().Subtitle == 1) {
    SubtitleComp::me->OnButtonClick();
  } else {
    SubtitleComp::me->CloseButtonClick();
  }
  StoreSetting("Subtitle", Game().Subtitle);
  Cursor().ButtonSoundPlay();  // once the bar has answered
  SubTitleTextChange();
}

void InGameMenuComp::SubTitleTextChange() const {
  const std::array names{Translate("SUBTITLE_OFF"), Translate("SUBTITLE_ON")};
  Sub.ShowChoice(Game().Subtitle == 0 ? 0 : 1, names);
}

}  // namespace oska
