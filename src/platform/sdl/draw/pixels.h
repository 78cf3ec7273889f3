// Whole pixels: their colour, their rectangles, and where the canvas lies among them. Unlike the
// canvas, pixels are counted from the top left corner, y down.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace oska {

// 0xAARRGGBB with premultiplied alpha, which filters without dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel kClearPixel = 0;
inline constexpr Pixel kBlackPixel = 0xff000000;
inline constexpr Pixel kWhitePixel = 0xffffffff;
// Two of the channels with a spare byte above each, so that one multiplication serves both.
inline constexpr Pixel kAlternateChannels = 0x00ff00ff;

inline Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  const auto channel = [alpha](float value) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a library call
    return static_cast<Pixel>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f);
  };
  return channel(1) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}

// Every channel times `factor` / 255, rounded.
constexpr Pixel Scaled(Pixel pixel, Pixel factor) {
  const auto scale = [factor](Pixel pair) {
    const Pixel product = (pair & kAlternateChannels) * factor + 0x00800080;
    return (product + (product >> 8 & kAlternateChannels)) >> 8 & kAlternateChannels;
  };
  return scale(pixel) | scale(pixel >> 8) << 8;
}

// From `a` at weight 0 to `b` at weight 256, rounded.
constexpr Pixel Mixed(Pixel a, Pixel b, Pixel weight) {
  const auto mix = [weight](Pixel x, Pixel y) {
    const Pixel sum = (x & kAlternateChannels) * (256 - weight) + (y & kAlternateChannels) * weight;
    return (sum + 0x00800080) >> 8 & kAlternateChannels;
  };
  return mix(a, b) | mix(a >> 8, b >> 8) << 8;
}

struct PixelPoint {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(PixelPoint, PixelPoint) = default;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  constexpr int Area() const { return width * height; }
  constexpr PixelSize Halved() const { return {(width + 1) / 2, (height + 1) / 2}; }
  constexpr Rect Bounds() const {
    return {{}, {static_cast<float>(width), static_cast<float>(height)}};
  }
  friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

// The part of a window that shows the canvas.
struct Viewport {
  PixelPoint corner;
  PixelSize size;

  static Viewport Letterboxed(PixelSize window) {
    const Vec2 room = window.Bounds().max;
    const Vec2 fit = kCanvasSize * std::min(room.x / kCanvasSize.x, room.y / kCanvasSize.y);
    const auto whole = [](float x) { return std::max(1, static_cast<int>(std::lround(x))); };
    const PixelSize size{whole(fit.x), whole(fit.y)};
    return {{(window.width - size.width) / 2, (window.height - size.height) / 2}, size};
  }

  // From the canvas to pixels, counted from the viewport's corner.
  Affine FromCanvas() const {
    const Vec2 pixels = size.Bounds().max;
    return {{pixels.x / kCanvasSize.x, 0}, {0, -pixels.y / kCanvasSize.y}, pixels * 0.5f};
  }

  Vec2 ToCanvas(Vec2 windowPoint) const {
    const Vec2 offset{static_cast<float>(corner.x), static_cast<float>(corner.y)};
    return FromCanvas().Inverse(windowPoint - offset);
  }

  friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace oska
