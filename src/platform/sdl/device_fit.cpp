/*
 * Compares each size that does not fit with the last one refused, so a repeat asks nothing.
 */
#include "platform/sdl/device_fit.h"

#include <utility>

namespace oska {

DeviceFit::Verdict DeviceFit::Check(PixelSize pixels) {
  if (pixels.width <= longestSide_ && pixels.height <= longestSide_) {
    // Forgetting the refusal lets the same size ask again later.
    refused_ = {};
    return {.fits = true};
  }
  return {.asks = std::exchange(refused_, pixels) != pixels};
}

}  // namespace oska
