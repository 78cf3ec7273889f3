/*
 * Maps a moment of a glide to how far it has come. Eased settles both ends itself and picks a
 * formula for the range between. Out curves are one minus the In curve at `1 - t`; for the bounce,
 * In is derived from Out.
 */
#include "platform/motion/ease.h"

#include <cmath>
#include <numbers>

namespace oska {
namespace {

constexpr float kOvershoot = 1.70158f;

float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

float InOutBack(float t) {
  constexpr float kWider = kOvershoot * 1.525f;
  // Two half-size curves that meet in the middle: Back(1) is 1, so both sides give 0.5 at t = 0.5.
  return t < 0.5f ? Back(2 * t, kWider) / 2 : 1 - Back(2 - 2 * t, kWider) / 2;
}

// A fall and three ever lower hops, each a parabola.
float OutBounce(float t) {
  const float x = t * 2.75f;
  const auto hop = [x](float apex, float height) { return (x - apex) * (x - apex) + height; };
  // Neighbouring pieces meet at 1: for x = 2, hop(1.5, 0.75) and hop(2.25, 0.9375) both give 1.
  if (x < 1) return hop(0, 0);
  if (x < 2) return hop(1.5f, 0.75f);
  if (x < 2.5f) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // The exponential curves miss their ends: InExpo's formula gives 2^-10, about 0.001, at t = 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - rest * rest * rest;
    case Ease::InExpo: return std::exp2(-10 * rest);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return Back(t, kOvershoot);
    case Ease::OutBack: return 1 - Back(rest, kOvershoot);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InBounce: return 1 - OutBounce(rest);
    case Ease::OutBounce: return OutBounce(t);
  }
  return t;
}

}  // namespace oska
