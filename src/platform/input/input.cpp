/*
 * Reduces queued events to one frame's reading of pointer and keys. BeginFrame clears the
 * per-frame results, then feeds events to Take until one fills the frame; later ones stay queued.
 * What is held carries over from frame to frame.
 */
#include "platform/input/input.h"

namespace oska {

void Input::BeginFrame() {
  change_ = Change::None;
  scrolled_ = 0;
  escapeWentDown_ = false;
  // The event that fills the frame is popped as well, since the loop's step runs before its test.
  for (bool isFull = false; !isFull && !queue_.empty(); queue_.pop_front()) {
    isFull = Take(queue_.front());
  }
}

bool Input::Take(const InputEvent& event) {
  using enum InputEvent::Kind;
  switch (event.kind) {
    case PointerMove:
    case Scroll:
      pointer_ = event.position;
      isPointerPresent_ = true;
      scrolled_ += event.notches;
      return false;
    case PointerDown:
    case PointerUp:
      pointer_ = event.position;
      isPointerPresent_ = true;
      isPointerDown_ = event.kind == PointerDown;
      change_ = isPointerDown_ ? Change::Pressed : Change::Released;
      return true;
    case PointerGone: isPointerPresent_ = false; return false;
    case KeyDown:
      ++keysDown_;
      escapeWentDown_ = event.isEscape;
      return true;
    // A release whose press FocusLost has already wiped must not take the count below zero.
    case KeyUp: keysDown_ = std::max(0, keysDown_ - 1); return true;
    case FocusLost:
    case Background:
      keysDown_ = 0;
      isPointerDown_ = isPointerPresent_ = false;
      change_ = Change::Cancelled;
      return true;
    case Quit: return false;
  }
  return false;
}

}  // namespace oska
