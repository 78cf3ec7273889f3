#include "platform/sdl/film/ycbcr.h"

#include <libyuv/convert_argb.h>

#include <bit>

namespace oska {
namespace {

// libyuv's ARGB is a word of alpha, red, green and blue, as a Pixel is, on such a machine.
static_assert(std::endian::native == std::endian::little);

const unsigned char* At(const th_img_plane& plane, int x, int y) {
  return plane.data + std::ptrdiff_t{y} * plane.stride + x;
}

// How far each of the colour planes is halved across and down.
struct Halving {
  int across = 0;
  int down = 0;
};

Halving HalvingOf(th_pixel_fmt format) {
  switch (format) {
    case TH_PF_444: return {0, 0};
    case TH_PF_422: return {1, 0};
    default: return {1, 1};
  }
}

// Fills `picture` from the planes' point `from`, which lies on a colour sample.
void Convert(const th_ycbcr_buffer& planes, th_pixel_fmt format, PixelPoint from, Bitmap& picture) {
  const auto [across, down] = HalvingOf(format);
  const unsigned char* luma = At(planes[0], from.x, from.y);
  const unsigned char* blue = At(planes[1], from.x >> across, from.y >> down);
  const unsigned char* red = At(planes[2], from.x >> across, from.y >> down);
  auto* out = reinterpret_cast<uint8_t*>(picture.Row(0));
  const int row = picture.BytesPerRow();
  const auto [width, height] = picture.Size();
  const auto& bt601 = libyuv::kYuvI601Constants;
  const int lumaRow = planes[0].stride;
  const int blueRow = planes[1].stride;
  const int redRow = planes[2].stride;
  switch (format) {
    case TH_PF_444:
      libyuv::I444ToARGBMatrix(luma, lumaRow, blue, blueRow, red, redRow, out, row, &bt601, width,
                               height);
      break;
    case TH_PF_422:
      libyuv::I422ToARGBMatrixFilter(luma, lumaRow, blue, blueRow, red, redRow, out, row, &bt601,
                                     width, height, libyuv::kFilterBilinear);
      break;
    default:
      libyuv::I420ToARGBMatrixFilter(luma, lumaRow, blue, blueRow, red, redRow, out, row, &bt601,
                                     width, height, libyuv::kFilterBilinear);
  }
}

}  // namespace

void ConvertYCbCr(const th_ycbcr_buffer& planes, th_pixel_fmt format, PixelPoint corner,
                  Bitmap& picture) {
  const auto [across, down] = HalvingOf(format);
  const PixelPoint from{corner.x >> across << across, corner.y >> down << down};
  const PixelPoint skip{corner.x - from.x, corner.y - from.y};
  if (skip.x == 0 && skip.y == 0) return Convert(planes, format, from, picture);
  // A picture that starts between two colour samples is cut from a larger one that starts on one.
  const auto [width, height] = picture.Size();
  Bitmap larger({width + skip.x, height + skip.y});
  Convert(planes, format, from, larger);
  for (int y = 0; y < height; ++y) {
    std::copy_n(larger.Row(y + skip.y) + skip.x, width, picture.Row(y));
  }
}

}  // namespace oska
