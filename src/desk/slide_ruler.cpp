/*
 * Opens, closes and resets the ruler, and turns a drag on its strip into whole steps. indicatorNum
 * holds the steps, and a drag sets the strip, its shadow and the indicator from it. Reset takes
 * everything home; TutorialReset does only the tiles and the strip, leaving the indicator and the
 * hint to the caller.
 */
#include "desk/slide_ruler.h"

#include <cmath>

#include "core/save_control.h"
#include "core/touch_lock.h"
#include "desk/ruler_alphabet_comp.h"
#include "episode/main_scene_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

bool KnowsKeywords() { return Saved("ITEM_15") != 0; }

}  // namespace

void SlideRuler::Start() {
  DeskTool::Start();
  originalAlphabetPos = AlphabetImage->node().position.Get();
  TutoGO->active = false;
}

void SlideRuler::OpenRuler() {
  if (std::exchange(rulerIsOn, true)) return;
  // Zero seconds, so the ruler comes in with its strip already home.
  Reset(0);
  Open();
  MeetFirstTime();
}

void SlideRuler::MeetFirstTime() {
  const int episode = MainSceneControl::me->CurrentEpisode;
  // The flag is tested last, so it is used up only when the tutorial is really due.
  if (episode == MainSceneControl::PROLOGUE && Saved("TUTORIAL_DONE") == 0 &&
      !std::exchange(tutorialDone, true)) {
    StartRoutine(TutorialComp::me->ShowTutorial4());
  }
  // The tiles stay put until the first keyword cipher, when they are explained.
  const bool isUntaught = !KnowsKeywords();
  const bool hasKeywords = episode >= MainSceneControl::EPISODE_2;
  RulerAlphabetComp::me->BlockImage->catchesPointer = isUntaught && !hasKeywords;
  if (isUntaught && hasKeywords) StartRoutine(TutorialComp::me->ShowSlideTutorial2(false));
}

void SlideRuler::CloseRulerClicked() {
  Cursor().ButtonSoundPlay();
  CloseRuler();
}

void SlideRuler::CloseRuler() {
  if (!std::exchange(rulerIsOn, false)) return;
  HideTutoAni();
  StartRoutine("CloseRulerIE", RiseAway());
}

void SlideRuler::MoveInnerBox(Vec2 mPos, bool mIsBegin) {
  if (mIsBegin) BringToFront();
  // Cut off toward zero, so that home is twice as wide as the other steps, and easy to find.
  const float x = std::nearbyint(stripGrip_.Follow(*MovingPart, mPos, mIsBegin).x);
  // With a step of 13, x = 25 gives 1 and x = -12 gives 0. The clamp stops the strip 25 steps from
  // home on either side.
  indicatorNum = std::clamp(static_cast<int>(x / spaceOfParts), -kMostSteps, kMostSteps);
  SlideStrip(static_cast<float>(indicatorNum) * spaceOfParts, 0);
  Indicator().ShowIndicator(indicatorNum);
  HideTutoAni();
}

void SlideRuler::RulerResetClicked() {
  Cursor().ButtonSoundPlay();
  Reset(0.25f);
}

void SlideRuler::Reset(float seconds) {
  TutorialReset(seconds);
  Indicator().ResetIndicator();
  HideTutoAni();
}

void SlideRuler::TutorialReset(float t) {
  RulerAlphabetComp::me->ResetAllAlphabets();
  SlideStrip(0, t);
  indicatorNum = 0;
}

void SlideRuler::SlideStrip(float x, float seconds) const {
  for (Node* part : {MovingPart, MovingPartShadow}) part->MoveX(x, seconds, Ease::InSine);
}

void SlideRuler::HelpButtonClicked() {
  Cursor().ButtonSoundPlay();
  HideTutoAni();
  StartRoutine(HelpShowIE());
}

// The tutorial's panels point at the ruler as it lies when it has just been opened.
Routine SlideRuler::HelpShowIE() {
  TouchLock lock;
  BringToFront();
  node().position.To(originalPos, 0.25f, Ease::OutBack);
  TutorialReset(0.25f);
  co_await Seconds(0.3f);
  // Released before the tutorial is awaited; otherwise this lock would last until the tutorial had
  // finished.
  lock.Release();
  co_await TutorialComp::me->ShowSlideTutorial(true, KnowsKeywords());
}

void SlideRuler::MoveAlphabet(float mY) const {
  Tweened<Vec2>& position = AlphabetImage->node().position;
  // Adds to the present height, so a call with 1 and then one with 2 raise the letter by 3 in all.
  // Only 0 returns to the recorded place.
  position.Set(mY == 0 ? originalAlphabetPos : position.Get() + Vec2{0, mY});
}

void SlideRuler::HideTutoAni() {
  // The letter needs putting back only if the hint was showing, so this can be called at any time.
  if (std::exchange(TutoGO->active, false)) MoveAlphabet(0);
}

}  // namespace oska
