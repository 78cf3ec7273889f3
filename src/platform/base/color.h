// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace oska {

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB, shifting each byte down and dividing it by 255: 0xff8000 gives r 1, g 128/255
  // or about 0.502, and b 0. Bits above the lowest 24 are ignored.
  static constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) {
      return static_cast<float>((hex >> shift) & 0xffU) / 255;
    };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color Shaded(float light) const { return {r * light, g * light, b * light, a}; }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // The scaling by -1 takes alpha along, so the alphas subtract too. Nothing is clamped: black
  // minus white is -1 in r, g and b, with alpha 0.
  friend constexpr Color operator-(Color x, Color y) { return x + y * -1.0f; }
  friend constexpr Color operator*(Color x, float k) { return x.Shaded(k).WithAlpha(x.a * k); }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace oska
