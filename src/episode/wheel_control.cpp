/*
 * Keeps the number shown on a wheel in step with the director's chapter or page, in both
 * directions. A click turns the wheel first and then tells the director; when the director moves
 * by itself, the wheel is turned to WantedNumber. Both ways end in MoveRibbon, which changes
 * currentNum and the ribbon's position together. A click past either end only knocks.
 */
#include "episode/wheel_control.h"

#include <cstdlib>

#include "core/save_control.h"
#include "core/settings.h"
#include "episode/main_scene_control.h"

namespace oska {

// FirstNumber reads CurrentWheelName, so that member must stay declared before currentNum.
WheelControl::WheelControl(Node& node, WheelName name)
    : Component(node), CurrentWheelName(name), currentNum(FirstNumber()) {}

void WheelControl::ClickWheel(int mUpDown) {
  if (!Game().IsTouchAvailable) return;
  const int step = mUpDown == -1 ? -1 : 1;
  if (step < 0 ? currentNum == FirstNumber() : !CanStepForward()) {
    StartRoutine(Knock(mUpDown));
    return;
  }
  TurnTo(currentNum + step);
  MainSceneControl& desk = *MainSceneControl::me;
  if (IsPageWheel()) {
    desk.PageChange(desk.CurrentPageNum + step);
  } else {
    desk.ChapterChange(step, true);
  }
}

void WheelControl::PageChangeToSpecificNumAni() {
  if (WantedNumber() != currentNum) TurnTo(WantedNumber());
}

void WheelControl::ResetForLoad() { MoveRibbon(WantedNumber(), 0); }

int WheelControl::WantedNumber() const {
  const MainSceneControl& desk = *MainSceneControl::me;
  return IsPageWheel() ? desk.CurrentPageNum : desk.CurrentChapterNum;
}

// Pages run up to the full page. Chapters stop at EPISODE_10, at the episode now being played
// unless all are finished, and everywhere while nothing is finished.
bool WheelControl::CanStepForward() const {
  const MainSceneControl& desk = *MainSceneControl::me;
  if (IsPageWheel()) return currentNum != desk.GetFullPage();
  const int finished = Saved("CHAPTER_OPEN");
  if (currentNum == MainSceneControl::EPISODE_10 || finished == kNothingFinished) return false;
  return currentNum != desk.CurrentEpisode || finished == kAllFinished;
}

void WheelControl::TurnTo(int number) {
  // The lock outlives this call and is dropped by AniOff, so overlapping turns each hold their
  // own.
  locks_.emplace_back();
  const bool isFar = std::abs(number - currentNum) > 1;
  if (number < currentNum) {
    WheelAni.Trigger(isFar ? "fastup" : "up");
  } else {
    WheelAni.Trigger(isFar ? "fastdown" : "down");
  }
  SoundPlay("sounds/wheel_step");
  MoveRibbon(number, 0.6f);
}

void WheelControl::MoveRibbon(int number, float seconds) {
  // Going from 3 to 5 adds (3 - 5) * 9 = -18. The sum builds on the stored position, not the
  // node's, so a turn begun in mid-ease still lands on its numeral.
  currentYpos += static_cast<float>(currentNum - number) * kNumberPitch;
  currentNum = number;
  NumberRibonTrans->MoveY(currentYpos, seconds, Ease::OutBack);
}

Routine WheelControl::Knock(int mUpDown) {
  // The knock clips do not call AniOff, so the lock lives in the routine instead. The number and
  // stored position stay unchanged.
  const TouchLock lock;
  const bool isDown = mUpDown == 1;
  WheelAni.Trigger(isDown ? "errdown" : "errup");
  SoundPlay("sounds/wheel_knock");
  NumberRibonTrans->MoveY(isDown ? currentYpos - 2 : currentYpos + 2, 0.25f, Ease::OutBack);
  co_await Seconds(0.26f);
  NumberRibonTrans->MoveY(currentYpos, 0.2f, Ease::OutBack);
  co_await Seconds(0.22f);
}

void WheelControl::SoundPlay(Clip clip) {
  if (SoundAvailable) BoxAudioSource.PlayOnce(clip, EffectVolume(0.075f));
}

}  // namespace oska
