// The one texture that small sprites, glyphs and flat colours share, so that any run of them is one
// draw call. It is packed in shelves, and grows downwards: what is in it never moves.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/sdl/draw/device.h"

namespace oska {

class Atlas {
 public:
  static constexpr int kWidth = 2048;

  explicit Atlas(Device& device);

  // The texels that the bitmap now has, or nothing if the atlas can grow no more. Its outermost
  // pixels are a border that keeps the neighbours out of the filter, and are not counted.
  std::optional<Rect> Add(Bitmap bordered);

  void Clear();

  Rect WhiteTexels() const { return white_; }
  int UsedHeight() const { return usedHeight_; }
  bool HasOverflowed() const { return hasOverflowed_; }

  // Brings the texture up to date with what was added. Changes the device's target.
  const Texture& Upload();

 private:
  struct Shelf {
    PixelPoint next;
    int height = 0;
  };

  std::optional<PixelPoint> Allocate(PixelSize size);
  void Grow();

  Device& device_;
  int heightLimit_;
  int usedHeight_ = 0;
  bool hasOverflowed_ = false;
  std::vector<Shelf> shelves_;
  std::vector<std::pair<Bitmap, PixelPoint>> waiting_;
  std::unique_ptr<Texture> texture_;
  Rect white_;
};

}  // namespace oska
