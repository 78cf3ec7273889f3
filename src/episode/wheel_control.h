// One of the two number wheels. It moves a ribbon of numerals behind its window, and asks the
// director for that chapter or page. Input is locked until the wheel's animation has ended.
#pragma once

#include <deque>

#include "core/touch_lock.h"
#include "platform/media/audio_source.h"
#include "platform/motion/animator.h"

namespace oska {

class WheelControl : public Component {
 public:
  enum class WheelName : std::uint8_t { ChapterWheel, PageWheel };

  static constexpr float kNumberPitch = 9;

  WheelControl(Node& node, WheelName name);

  // "up", "down", "fastup" and "fastdown" end with AniOff; "errup" and "errdown" do not.
  Animator& WheelAni = node().Add<Animator>();
  Node* NumberRibonTrans = nullptr;
  bool SoundAvailable = true;

  int FirstNumber() const { return IsPageWheel() ? 1 : 0; }

  // -1 for the number before, 1 for the next.
  void ClickWheel(int mUpDown);
  // Turns to the chapter or page that the director now holds.
  void PageChangeToSpecificNumAni();
  // The same at once, and silently.
  void ResetForLoad();
  void AniOff() { locks_.pop_front(); }

  void Start() override { currentYpos = NumberRibonTrans->y(); }

 private:
  bool IsPageWheel() const { return CurrentWheelName == WheelName::PageWheel; }
  int WantedNumber() const;
  bool CanStepForward() const;
  void TurnTo(int number);
  void MoveRibbon(int number, float seconds);
  Routine Knock(int mUpDown);
  void SoundPlay(Clip clip);

  WheelName CurrentWheelName;
  AudioSource& BoxAudioSource = node().Add<AudioSource>();
  int currentNum;
  float currentYpos = 0;
  std::deque<TouchLock> locks_;  // one for each turn whose clip has not ended
};

}  // namespace oska
