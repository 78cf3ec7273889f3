#include "messenger/tutorial_comp.h"

#include "core/settings.h"
#include "episode/front_text_control.h"

namespace oska {

void TutorialComp::Start() {
  TutorialCG.Hide();
  for (Group* panel : Panels) panel->Hide();
  HideMasks();
  Hand.Hide();
}

// A step goes on as soon as anything is held, wherever it is, and whatever the input lock.
void TutorialComp::Update() {
  if (PlayerInput().IsAnythingHeld()) isInteractable = false;
}

// Input is locked until the blur catches it: otherwise the player could set off a second tutorial.
// After that it must be free, or the lids could not close the memo.
Routine TutorialComp::RaiseBlur(float firstWait) {
  HoldCursor();
  if (firstWait > 0) {
    const TouchLock lock;
    co_await Seconds(firstWait);
  }
  co_await FrontTextControl::me->PrepareForTutorial();
}

Routine TutorialComp::LeadIn(float firstWait, float secondWait) {
  co_await RaiseBlur(firstWait);
  co_await Seconds(secondWait);
  TutorialCG.Show();
}

Routine TutorialComp::LeadOut(std::string flag) {
  TutorialCG.Hide();
  co_await FrontTextControl::me->EndTutorial(std::move(flag));
}

Routine TutorialComp::Run(Step step) {
  ShowPanel(step);
  co_await Seconds(step.showWait);
  co_await NextPress();
  if (step.demo) {
    Routine demo = (this->*step.demo)();
    co_await demo;
    co_await NextPress();
  }
  co_await HidePanel(step);
}

void TutorialComp::ShowPanel(Step step) {
  Panels[step.panel]->alpha.Set(1);
  if (step.mask != kNoMask) Masks[step.mask]->active = true;
  ImpactSoundPlay();
}

Routine TutorialComp::NextPress() {
  isInteractable = true;
  Cursor().ShowDialogueCursorAgain();
  co_await Until([this] { return !isInteractable; });
  HoldCursor();
}

Routine TutorialComp::HidePanel(Step step) {
  Panels[step.panel]->Hide();
  if (!step.keepsMask) HideMasks();
  if (step.hideWait > 0) co_await Seconds(step.hideWait);
}

void TutorialComp::HelpOutClicked() {
  Cursor().ButtonSoundPlay();
  ExitButtonCG->Hide();
  helpOutClicked = true;
}

// A help replay asks this between its panels.
bool TutorialComp::TakeExitRequest() { return std::exchange(helpOutClicked, false); }

void TutorialComp::EndReplay() {
  HideMasks();
  ExitButtonCG->Hide();
  helpOutClicked = false;
}

void TutorialComp::HideMasks() const {
  for (Node* mask : Masks) mask->active = false;
}

void TutorialComp::ImpactSoundPlay() {
  BoxAudioSource.PlayOnce("sounds/tutorial_impact", EffectVolume(0.5f));
}

}  // namespace oska
