// The state of the pointer and the keys in this frame.
//
// A frame takes in at most one press or release, and the rest wait their turn. So the shortest tap
// is still seen as held for a frame, and no two actions ever share one reading of the input lock.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/input/input_event.h"

namespace oska {

class Input {
 public:
  enum class Change : std::uint8_t { None, Pressed, Released, Cancelled };

  void Queue(const InputEvent& event) { queue_.push_back(event); }
  void BeginFrame();

  Vec2 pointer() const { return pointer_; }
  bool isPointerPresent() const { return isPointerPresent_; }
  Change pointerChange() const { return change_; }
  float scrolled() const { return scrolled_; }

  bool IsAnythingHeld() const { return isPointerDown_ || keysDown_ > 0; }
  bool EscapeWentDown() const { return escapeWentDown_; }

 private:
  // True if the event is the frame's one press or release.
  bool Take(const InputEvent& event);

  std::deque<InputEvent> queue_;
  Vec2 pointer_;
  Change change_ = Change::None;
  float scrolled_ = 0;
  int keysDown_ = 0;
  bool isPointerPresent_ = false;
  bool isPointerDown_ = false;
  bool escapeWentDown_ = false;
};

}  // namespace oska
