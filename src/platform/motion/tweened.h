// A value that can glide to another. It works out where it is from the clock when it is asked, so
// there is no list of running tweens, and none can outlive what it moves. A new glide, like setting
// the value, replaces the one that is running; different values glide side by side.
#pragma once

#include "platform/base/geometry.h"
#include "platform/motion/clock.h"
#include "platform/motion/ease.h"

namespace oska {

template <class T>
class Tweened {
 public:
  Tweened() = default;
  explicit Tweened(T value) : to_(value) {}

  T Get() const {
    if (!IsMoving()) return to_;
    return Lerp(from_, to_, Eased(ease_, static_cast<float>(Clock::Now() - start_) / seconds_));
  }
  T Target() const { return to_; }
  bool IsMoving() const { return seconds_ > 0 && !Clock::HasReached(start_ + seconds_); }

  void Set(T value) {
    to_ = value;
    seconds_ = 0;
  }

  void To(T target, float seconds, Ease ease = Ease::OutExpo) {
    from_ = Get();
    to_ = target;
    start_ = Clock::Now();
    seconds_ = seconds;
    ease_ = ease;
  }

  void Stop() { Set(Get()); }

 private:
  T from_{};
  T to_{};
  double start_ = 0;
  float seconds_ = 0;
  Ease ease_ = Ease::Linear;
};

}  // namespace oska
