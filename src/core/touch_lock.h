// One raise of the touch stack, lowered exactly once on every way out: also when the routine that
// holds it is stopped, or ends with its scene. Where the raise and the lower lie in different
// places, move the lock there.
#pragma once

#include <utility>

#include "core/game_controller.h"

namespace oska {

class TouchLock {
 public:
  TouchLock() { Game().UpTouchStack(); }
  TouchLock(TouchLock&& other) noexcept : isHeld_(std::exchange(other.isHeld_, false)) {}
  TouchLock& operator=(TouchLock&&) = delete;
  ~TouchLock() { Release(); }

  void Release() {
    if (std::exchange(isHeld_, false)) Game().DownTouchStack();
  }

 private:
  bool isHeld_ = true;
};

}  // namespace oska
