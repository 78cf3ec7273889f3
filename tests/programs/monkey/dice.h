// Every choice of a run comes from here, so that its seed repeats it.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/base/geometry.h"

namespace oska {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int Roll(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  float Between(float low, float high) {
    return std::uniform_real_distribution(low, high)(engine_);
  }
  bool OneIn(int n) { return Roll(1, n) == 1; }
  Vec2 Within(Rect area) {
    return {Between(area.min.x, area.max.x), Between(area.min.y, area.max.y)};
  }

  template <class Range>
  const auto& Pick(const Range& range) {
    return *std::next(std::begin(range), Roll(0, static_cast<int>(std::size(range)) - 1));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace oska
