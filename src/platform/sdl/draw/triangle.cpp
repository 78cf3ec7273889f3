#include "platform/sdl/draw/triangle.h"

namespace oska {
namespace {

using Corners = std::array<Vertex, 3>;

// For values that are not negative. std::lround is a call, too slow for every pixel.
int Rounded(float value) { return (static_cast<int>(value * 2) + 1) / 2; }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A value that is given at the corners and changes evenly between them.
template <class T>
class Gradient {
 public:
  template <class ValueOf>
  Gradient(const Corners& corners, ValueOf valueOf)
      : origin_(corners[0].position), value_(valueOf(corners[0])) {
    const Vec2 a = corners[1].position - origin_;
    const Vec2 b = corners[2].position - origin_;
    const T alongA = valueOf(corners[1]) - value_;
    const T alongB = valueOf(corners[2]) - value_;
    perX_ = (alongA * b.y - alongB * a.y) * (1 / Cross(a, b));
    perY_ = (alongB * a.x - alongA * b.x) * (1 / Cross(a, b));
  }

  T At(Vec2 p) const { return value_ + perY_ * (p.y - origin_.y) + perX_ * (p.x - origin_.x); }

 private:
  Vec2 origin_;
  T value_;
  T perX_;
  T perY_;
};

// The channels as they are, from 0 to 255.
Color ChannelsOf(Pixel pixel) {
  const auto channel = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xffU); };
  return {channel(16), channel(8), channel(0), channel(24)};
}

Pixel Tinted(Pixel pixel, Color tint) {
  const Color product = ChannelsOf(pixel) * tint;
  const auto channel = [](float value) {
    return static_cast<Pixel>(std::clamp(Rounded(value), 0, 255));
  };
  // No channel may round to more than the alpha, or blending would carry into its neighbour.
  const Pixel alpha = channel(product.a);
  const auto lit = [&](float value) { return std::min(channel(value), alpha); };
  return alpha << 24 | lit(product.r) << 16 | lit(product.g) << 8 | lit(product.b);
}

Pixel Sample(const Bitmap& texture, Vec2 texel) {
  // In 256ths of a texel, from the middle of the first.
  const int u = Rounded(texel.x * 256) - 128;
  const int v = Rounded(texel.y * 256) - 128;
  const int x = u >> 8;
  const auto alongRow = [&](int y) {
    return Mixed(texture.At(x, y), texture.At(x + 1, y), u & 0xff);
  };
  return Mixed(alongRow(v >> 8), alongRow((v >> 8) + 1), v & 0xff);
}

// The first of `count` pixels whose middle is not before `edge`.
int FirstPixelFrom(float edge, int count) {
  return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), 0.0f, static_cast<float>(count)));
}

float CrossingAt(float y, Vec2 upper, Vec2 lower) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// Corners that were meant to meet, and differ by a rounding error, do meet on this grid.
Vec2 Snapped(Vec2 p) { return Vec2{std::round(p.x * 256), std::round(p.y * 256)} * (1.0f / 256); }

}  // namespace

void FillTriangle(Bitmap& target, const Bitmap& texture, Corners corners) {
  for (Vertex& corner : corners) corner.position = Snapped(corner.position);
  std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
  const Vec2 top = corners[0].position;
  const Vec2 middle = corners[1].position;
  const Vec2 bottom = corners[2].position;
  if (!std::isnormal(Cross(middle - top, bottom - top))) return;

  const Gradient<Vec2> texels(corners, [](const Vertex& v) { return v.texel; });
  const Gradient<Color> tints(corners,
                              [](const Vertex& v) { return ChannelsOf(v.color) * (1.0f / 255); });
  const bool isTinted = (corners[0].color & corners[1].color & corners[2].color) != kWhitePixel;

  const auto [width, height] = target.Size();
  const int endRow = FirstPixelFrom(bottom.y, height);
  for (int row = FirstPixelFrom(top.y, height); row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const float longSide = CrossingAt(y, top, bottom);
    const float shortSide =
        y < middle.y ? CrossingAt(y, top, middle) : CrossingAt(y, middle, bottom);
    const int end = FirstPixelFrom(std::max(longSide, shortSide), width);
    Pixel* out = target.Row(row);
    for (int x = FirstPixelFrom(std::min(longSide, shortSide), width); x < end; ++x) {
      const Vec2 point{static_cast<float>(x) + 0.5f, y};
      Pixel pixel = Sample(texture, texels.At(point));
      if (isTinted) pixel = Tinted(pixel, tints.At(point));
      out[x] = pixel + Scaled(out[x], 255 - (pixel >> 24));
    }
  }
}

}  // namespace oska
