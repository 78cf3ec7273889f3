/*
 * Runs the printed strip and the memo it feeds. ShowPaper marks a strip as ready; taking it makes
 * the episode's page readable, hides the strip, and opens the memo or turns an open one to the new
 * page. ResetBigPaper fills in whichever page is due, and FullPage bounds how far the player may
 * turn. The animated steps hold a TouchLock, so clicks that test for free input are ignored
 * meanwhile.
 */
#include "desk/receipt_comp.h"

#include <fmt/core.h>

#include "core/save_control.h"
#include "core/settings.h"
#include "core/touch_lock.h"
#include "desk/grille_comp.h"
#include "desk/lid_comp.h"
#include "episode/main_scene_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

constexpr int kLastPage = 10;

int CurrentEpisode() { return MainSceneControl::me->CurrentEpisode; }

// The last page is labelled 0: that is its clue.
std::string PageLabel(int page) {
  if (page == 0) return Translate("MEMO_NUM_PRO");
  return Texts().Format("MEMO_NUM", std::to_string(page == kLastPage ? 0 : page));
}

// One that leads nowhere lets the finger through to the paper.
void EnablePageButton(Button& button, bool isEnabled) {
  button.SetInteractable(isEnabled);
  button.node().graphic()->catchesPointer = isEnabled;
}

// True, and with the tool bar uncovered, if the player has never been shown that tool.
bool Introduce(std::string_view everOnKey) {
  if (Prefs().GetInt(everOnKey) != 0) return false;
  Prefs().SetInt(everOnKey, 1);
  LidComp::me->OpenTheBoard(LidSide::Top);
  return true;
}

}  // namespace

void ReceiptComp::Start() {
  DeskSheet::Start();
  // Both nodes are moved later, the strip when it is taken and the text on pages with a picture,
  // so their places are recorded here first.
  originalPaperAniPos = PaperAniCG->node().position.Get();
  originalTextPos = HintText->node().position.Get();
  PaperAniCG->Hide();
}

// The printer pushes the strip out; the desk waits until it hangs still.
Routine ReceiptComp::ShowPaper() {
  const TouchLock lock;
  isPaperReady = true;
  PaperAniCG->node().position.Set(originalPaperAniPos);
  PaperAniCG->Show();
  PaperAni->Trigger("emerge");
  ReceiptSoundPlay();
  co_await Seconds(0.5f);
}

void ReceiptComp::DeletePaperButtonClicked() {
  Cursor().ButtonSoundPlay();
  if (!isPaperReady || !Game().IsTouchAvailable) return;
  // Must be set before the memo is filled in, because FullPage reads it to admit this episode's
  // page.
  isPaperClicked = true;
  StartRoutine(DeletePaperButtonIE(false));
}

// Lifts and fades the strip. With `forDelete` nothing more happens to the memo; otherwise its
// button leaves the tool bar and the memo shows the new page.
Routine ReceiptComp::DeletePaperButtonIE(bool forDelete) {
  const TouchLock lock;
  Node& strip = PaperAniCG->node();
  isPaperReady = false;
  PaperAniCG->TakeInput(false);
  PaperAniCG->alpha.To(0, 0.2f);
  strip.MoveY(strip.y() + 20, 0.25f, Ease::InBounce);
  // Slightly longer than the move and the fade, so both are over before the memo changes.
  co_await Seconds(0.26f);

  if (!forDelete) {
    TopItemComp::me->DeleteButton(TopItemSlot::Paper, false);
    if (paperIsOn) {
      ResetBigPaper(0);
    } else {
      // The routine is awaited directly, since OpenPaper would refuse under the lock held here.
      // DropIn receives -40 this way and 40 from OpenPaper, so the memo enters from opposite
      // sides.
      co_await OpenPaperIE(-1);
      co_await Seconds(0.35f);
    }
  }
  // The strip is invisible by now, so its jump back to the printer does not show.
  strip.position.Set(originalPaperAniPos);
  PaperAni->Trigger("idle");
}

void ReceiptComp::OpenPaper() {
  if (!paperIsOn && Game().IsTouchAvailable) StartRoutine(OpenPaperIE(1));
}

Routine ReceiptComp::OpenPaperIE(float fromDownOrUp) {
  const TouchLock lock;
  ResetBigPaper(0);
  // Takes the size of a grille that is already out, so that the two match.
  ChangeSize(GrilleComp::me->grilleIsOn && GrilleComp::me->isMagnified);
  DropIn(40 * fromDownOrUp, 0.3f);
  co_await Seconds(0.35f);
  CG.TakeInput(true);
  // Counts as open only after it has dropped in; until then the closing and magnifying calls find
  // nothing to act on.
  paperIsOn = true;
  MeetFirstTime();
}

// Called after each opening of the memo, so each case must see to it that it acts once: the
// tutorials through a flag in memory, the tools through a stored preference.
void ReceiptComp::MeetFirstTime() {
  switch (CurrentEpisode()) {
    case MainSceneControl::PROLOGUE:
      // The flag covers a memo that is reopened before the save records the tutorial as done. It
      // is set only if the save has not.
      if (Saved("TUTORIAL_DONE") != 0 || std::exchange(tutorialDone, true)) break;
      StartRoutine(TutorialComp::me->ShowTutorial3());
      break;
    case MainSceneControl::EPISODE_2:
      if (std::exchange(cipherRuleTutorialDone, true)) break;
      StartRoutine(TutorialComp::me->ShowTutorial_CipherRule());
      break;
    case MainSceneControl::EPISODE_5:
      if (Introduce("EverOTPOn")) TopItemComp::me->TurnOnOffOTPButton();
      break;
    case MainSceneControl::EPISODE_8:
      if (Introduce("EverGrilleOn")) TopItemComp::me->TurnOnOffGrilleButton();
      break;
    default: break;
  }
}

void ReceiptComp::ClosePaperClicked() {
  Cursor().ButtonSoundPlay();
  ClosePaper();
}

void ReceiptComp::ClosePaper() {
  if (paperIsOn && Game().IsTouchAvailable) StartRoutine(ClosePaperIE());
}

void ReceiptComp::ClosePaperScript() {
  // Both conditions can hold at once: an older page may lie open while a new strip waits.
  if (isPaperReady) StartRoutine(DeletePaperButtonIE(true));
  if (paperIsOn) StartRoutine(ClosePaperIE());
}

Routine ReceiptComp::ClosePaperIE() {
  const TouchLock lock;
  paperIsOn = false;
  co_await RiseAway();
  GrilleComp::me->HideSubtitle();
}

void ReceiptComp::MovePaper(Vec2 mPos, bool mIsBegin) {
  Drag(mPos, mIsBegin);
  // Moving the memo changes what lies beneath the grille, so the grille must decide again whether
  // its subtitle shows.
  if (GrilleComp::me->grilleIsOn) GrilleComp::me->SubTitleShowOrNot();
}

// The grille is laid on the memo, never under it.
void ReceiptComp::BringToFront() {
  node().BringToFront();
  GrilleComp::me->node().BringToFront();
}

void ReceiptComp::TextChangeButtonPressed(int previousOrNext) {
  if (AcceptClick()) ResetBigPaper(previousOrNext);
}

// The newest page that the player may read.
int ReceiptComp::FullPage() const {
  // With CurrentEpisode at 5, page 4 is the limit until the strip is taken, and page 5 afterwards.
  // At 0 with the strip untaken the sum gives -1, which the clamp raises to 0.
  return std::clamp(isPaperClicked ? CurrentEpisode() : CurrentEpisode() - 1, 0, kLastPage);
}

// Turns `p` pages on; 0 is the page at which the memo opens.
void ReceiptComp::ResetBigPaper(int p) {
  const int openingPage = CurrentEpisode() == MainSceneControl::ENDING ? 0 : FullPage();
  // HintPage + p is not clamped here. The page buttons keep it in range, since each is enabled
  // only while there is a page on its side. In the ending the memo opens at page 0, yet can still
  // be turned up to FullPage.
  HintPage = p == 0 ? openingPage : HintPage + p;

  PageText->SetText(PageLabel(HintPage));
  // The graph page is a picture alone. The grille and signals pages keep their text, which is
  // shifted by 5 to make room.
  HintText->SetText(HintPage == kGraphPage ? "" : Translate(fmt::format("CLUE_{}", HintPage)));
  CH7_GraphImage->enabled = HintPage == kGraphPage;
  CH8_Image->enabled = HintPage == kGrillePage;
  CH9_Image->enabled = HintPage == kSignalsPage;
  const bool makesRoom = CH8_Image->enabled || CH9_Image->enabled;
  HintText->node().SetY(originalTextPos.y + (makesRoom ? 5.0f : 0.0f));

  EnablePageButton(*PreviousButton, HintPage > 0);
  EnablePageButton(*NextButton, HintPage < FullPage());
}

void ReceiptComp::MagnifyButtonClicked(bool b) {
  if (!paperIsOn || !Game().IsTouchAvailable) return;
  // The grille is resized along with the memo, so that one does not outgrow the other.
  GrilleComp::me->MagnifyButtonClicked(b);
  StartRoutine(ChangeSizeIE(b));
}

void ReceiptComp::ShowTutorial() {
  Cursor().ButtonSoundPlay();
  StartRoutine(TutorialComp::me->ShowCipherTutorial_MOBILE(TouchLock()));
}

void ReceiptComp::HelpPaperXClicked() const {
  Cursor().ButtonSoundPlay();
  if (paperIsOn && Game().IsTouchAvailable) TutorialComp::me->HelpXButtonClicked();
}

void ReceiptComp::ReceiptSoundPlay() {
  ReceiptAudioSource.PlayOnce("sounds/printer", EffectVolume(0.25f));
}

}  // namespace oska
