// Whether a window can be drawn at the size that it has, and when to ask it back to a size that
// can.
#pragma once

#include "platform/sdl/draw/pixels.h"

namespace oska {

class DeviceFit {
 public:
  struct Verdict {
    bool fits = false;
    bool asks = false;  // the window for the largest size that can be drawn
  };

  explicit DeviceFit(int longestSide) : longestSide_(longestSide) {}

  // Larger than the device's textures on either side, the screen would be more than the
  // renderer's layers can hold, and a graphics driver may crash in drawing it. A window manager
  // that keeps a size is asked once for each size that it keeps, not on every frame.
  Verdict Check(PixelSize pixels);

 private:
  int longestSide_;
  PixelSize refused_;  // the last size that did not fit
};

}  // namespace oska
