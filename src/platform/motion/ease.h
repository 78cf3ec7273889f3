// The easing curves. Each takes 0 to 0 and 1 to 1; the "back" curves overshoot on the way.
#pragma once

#include <cstdint>

namespace oska {

enum class Ease : std::uint8_t {
  Linear,
  InSine,
  InQuad,
  OutQuad,
  InCubic,
  OutCubic,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
};

// `t` is clamped to 0..1.
float Eased(Ease ease, float t);

}  // namespace oska
