#include "platform/sdl/draw/blur_filter.h"

namespace oska {
namespace {

constexpr int kLeastWidth = 300;
constexpr float kTapDistance = 1.4f;  // in canvas units

struct Tap {
  float offset;
  float weight;
};

// The middle one comes first and covers everything: at the picture's edges, others fall short.
constexpr Tap kTaps[] = {{0, 20}, {-1, 15}, {1, 15}, {-2, 6}, {2, 6}, {-3, 1}, {3, 1}};

}  // namespace

BlurFilter::BlurFilter(Device& device, PixelSize size) : device_(device) {
  while (size.Halved().width >= kLeastWidth) {
    size = size.Halved();
    halves_.push_back(device.NewTarget(size));
  }
  across_ = device.NewTarget(size);
  result_ = device.NewTarget(size);
}

const Texture& BlurFilter::Apply(const Texture& sharp) {
  const Texture* small = &sharp;
  for (const std::unique_ptr<Texture>& half : halves_) {
    device_.BeginTarget(half.get(), kBlackPixel);
    device_.Stretch(*small, half->Size().Bounds());
    small = half.get();
  }
  Smear(*small, *across_, {1, 0});
  Smear(*across_, *result_, {0, 1});
  return *result_;
}

// Each copy is laid over the mean of those before it. Adding up faint copies instead would lose
// most of their eight bits, and show bands.
void BlurFilter::Smear(const Texture& from, Texture& to, Vec2 direction) {
  const Rect whole = from.Size().Bounds();
  const Vec2 step = direction * (kTapDistance * whole.max.x / kCanvasSize.x);
  std::vector<Patch> copies;
  float total = 0;
  for (const auto [offset, weight] : kTaps) {
    total += weight;
    const Rect shifted{whole.min + step * offset, whole.max + step * offset};
    copies.push_back(UprightPatch(shifted, whole, ToPixel(kWhite.WithAlpha(weight / total))));
  }
  device_.BeginTarget(&to, kBlackPixel);
  device_.Draw(from, copies);
}

}  // namespace oska
