// Points, rectangles and transforms of the canvas: 480 by 270 units, y up, origin in the middle.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oska {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Exact at both ends, and free to overshoot them.
template <class T>
constexpr T Lerp(T from, T to, float t) {
  // In floats, from + (to - from) can round to something other than `to`, hence the test for 1.
  return t == 1 ? to : from + (to - from) * t;
}

// With y up, `min` is the bottom left corner and `max` the top right. Nothing puts the two in
// order, so a rectangle may be inverted, and IsEmpty counts that as empty too.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
  }

  constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr Rect Grown(float margin) const {
    return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
  }
  // Rectangles that do not meet give an inverted result: x from 0 to 10 against 20 to 30 gives min
  // 20 and max 10, which IsEmpty detects.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps an object's own coordinates to those of what holds it.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Positive degrees turn counter-clockwise, as y points up: 90 at scale 2 gives, but for
  // rounding, the axes (0, 2) and (-2, 0).
  static Affine From(Vec2 position, float scale, float degrees) {
    if (degrees == 0) return {{scale, 0}, {0, scale}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 x = Vec2{std::cos(radians), std::sin(radians)} * scale;
    return {x, {-x.y, x.x}, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }

  // The upright rectangle around the image of `rect`.
  Rect operator()(const Rect& rect) const {
    // Each side of the result sums what both axes add to it, signs dropped: 10 by 4 turned by 90
    // degrees becomes 4 by 10.
    const Vec2 size = rect.Size();
    return Rect::Around((*this)(rect.Centre()),
                        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                         std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }

  // Divides by the determinant, so the axes must be neither parallel nor zero, as they are at
  // scale 0.
  constexpr Vec2 Inverse(Vec2 point) const {
    const Vec2 p = point - origin;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    return Vec2{p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y} * (1 / determinant);
  }

  // The inner transform applies first: the product maps a point as outer(inner(point)) does, but
  // for rounding.
  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

inline constexpr Vec2 kCanvasSize{480, 270};
inline constexpr Rect kCanvas = Rect::Around({}, kCanvasSize);

}  // namespace oska
