// For screens that wait for the player to read: any key or touch, anywhere, counts on its release.
// A press that began before the screen was listening counts if it is still held by then.
#pragma once

#include <utility>

#include "platform/services.h"

namespace oska {

class TapListener {
 public:
  bool isInteractable = false;  // listening
  bool isNextButtonClicked = false;

 protected:
  // To be called once a frame; true in the frame of a release.
  bool PollRelease() {
    if (!isInteractable) return false;
    const bool isHeld = PlayerInput().IsAnythingHeld();
    return std::exchange(holdingDown, isHeld) && !isHeld;
  }

  bool holdingDown = false;
};

}  // namespace oska
