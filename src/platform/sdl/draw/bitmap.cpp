/*
 * Copies, halves and pads pictures row by row, repeating the edge pixels where a read would pass
 * the border.
 */
#include "platform/sdl/draw/bitmap.h"

namespace oska {
namespace {

// Handles two channels at a time, each in a 16-bit lane: four bytes and the 2 for rounding make at
// most 1022, so nothing spills over. Values 1, 2, 2, 2 give (7 + 2) >> 2 = 2.
Pixel Average(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto average = [=](int shift) {
    const auto pair = [shift](Pixel pixel) { return pixel >> shift & kAlternateChannels; };
    return (pair(a) + pair(b) + pair(c) + pair(d) + 0x00020002) >> 2 & kAlternateChannels;
  };
  return average(0) | average(8) << 8;
}

}  // namespace

void Bitmap::Paste(const Bitmap& other, PixelPoint corner) {
  for (int y = 0; y < other.size_.height; ++y) {
    std::copy_n(other.Row(y), other.size_.width, Row(corner.y + y) + corner.x);
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half(size_.Halved());
  // An odd last column or row is averaged with itself, since At clamps.
  for (int y = 0; y < size_.height; y += 2) {
    Pixel* out = half.Row(y / 2);
    for (int x = 0; x < size_.width; x += 2) {
      *out++ = Average(At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1));
    }
  }
  return half;
}

Bitmap Bitmap::Extruded() const {
  Bitmap larger({size_.width + 2, size_.height + 2});
  // Rows -1 and height repeat the nearest real row, so the picture must not be empty.
  for (int y = -1; y <= size_.height; ++y) {
    const Pixel* in = Row(std::clamp(y, 0, size_.height - 1));
    Pixel* out = larger.Row(y + 1);
    out[0] = in[0];
    std::copy_n(in, size_.width, out + 1);
    out[size_.width + 1] = in[size_.width - 1];
  }
  return larger;
}

}  // namespace oska
