#include "platform/sdl/film/ycbcr.h"

#include <vector>

namespace oska {
namespace {

const unsigned char* RowOf(const th_img_plane& plane, int y) {
  return plane.data + std::ptrdiff_t{std::clamp(y, 0, plane.height - 1)} * plane.stride;
}

// A colour plane's values for one row of the whole frame, around 0 and in sixteenths. A sample lies
// amid its four pixels, so each takes three parts of it to one of the next on its side.
void EnlargeRow(const th_img_plane& plane, int y, std::vector<int>& row) {
  const unsigned char* nearer = RowOf(plane, y / 2);
  const unsigned char* farther = RowOf(plane, y / 2 + (y % 2 == 0 ? -1 : 1));
  const auto sample = [&](int x) { return 3 * nearer[x] + farther[x] - 4 * 128; };
  row.resize(2 * static_cast<std::size_t>(plane.width));
  int* out = row.data();
  int before = sample(0);
  int here = before;
  for (int x = 0; x < plane.width; ++x) {
    const int after = sample(std::min(x + 1, plane.width - 1));
    *out++ = 3 * here + before;
    *out++ = 3 * here + after;
    before = here;
    here = after;
  }
}

Pixel FromYCbCr(int luma, int blue, int red) {
  // In 65536ths, with the half that rounds.
  const int grey = (luma - 16) * 76309 + 32768;
  const auto channel = [grey](int tint) {
    return static_cast<Pixel>(std::clamp((grey + tint) >> 16, 0, 255));
  };
  return kBlackPixel | channel(6537 * red) << 16 | channel(-1605 * blue - 3330 * red) << 8 |
         channel(8263 * blue);
}

}  // namespace

void ConvertYCbCr(const th_ycbcr_buffer& planes, PixelPoint corner, Bitmap& picture) {
  const auto [width, height] = picture.Size();
  std::vector<int> blueRow;
  std::vector<int> redRow;
  for (int y = 0; y < height; ++y) {
    EnlargeRow(planes[1], corner.y + y, blueRow);
    EnlargeRow(planes[2], corner.y + y, redRow);
    const unsigned char* luma = RowOf(planes[0], corner.y + y) + corner.x;
    const int* blue = blueRow.data() + corner.x;
    const int* red = redRow.data() + corner.x;
    Pixel* out = picture.Row(y);
    for (int x = 0; x < width; ++x) out[x] = FromYCbCr(luma[x], blue[x], red[x]);
  }
}

}  // namespace oska
