// A picture in main memory.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl/draw/pixels.h"

namespace oska {

class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(PixelSize size, Pixel fill = kClearPixel)
      : size_(size), pixels_(static_cast<std::size_t>(size.Area()), fill) {}

  PixelSize Size() const { return size_; }
  int BytesPerRow() const { return size_.width * static_cast<int>(sizeof(Pixel)); }
  Pixel* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
  const Pixel* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }

  // Beyond an edge, the nearest pixel.
  Pixel At(int x, int y) const {
    return Row(std::clamp(y, 0, size_.height - 1))[std::clamp(x, 0, size_.width - 1)];
  }

  void Fill(Pixel pixel) { std::ranges::fill(pixels_, pixel); }
  // `other` must fit.
  void Paste(const Bitmap& other, PixelPoint corner);

  Bitmap Halved() const;
  // One pixel larger on every side, with its edges repeated there.
  Bitmap Extruded() const;

 private:
  PixelSize size_;
  std::vector<Pixel> pixels_;
};

}  // namespace oska
