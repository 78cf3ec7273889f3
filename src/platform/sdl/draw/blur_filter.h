// A Gaussian blur made of plain textured quads: the picture is halved until it is small, smeared
// across and then down, and left for the filter to enlarge.
#pragma once

#include <memory>
#include <vector>

#include "platform/sdl/draw/device.h"

namespace oska {

class BlurFilter {
 public:
  // For opaque pictures of the whole canvas, `size` pixels large.
  BlurFilter(Device& device, PixelSize size);

  // The result holds until the next call. Changes the device's target.
  const Texture& Apply(const Texture& sharp);
  int DrawCalls() const { return static_cast<int>(halves_.size()) + 2; }

 private:
  void Smear(const Texture& from, Texture& to, Vec2 direction);

  Device& device_;
  std::vector<std::unique_ptr<Texture>> halves_;
  std::unique_ptr<Texture> across_;
  std::unique_ptr<Texture> result_;
};

}  // namespace oska
