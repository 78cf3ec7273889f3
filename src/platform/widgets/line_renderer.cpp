#include "platform/widgets/line_renderer.h"

#include <algorithm>
#include <iterator>

#include "platform/draw/painter.h"

namespace oska {
namespace {

Vec2 Normal(Vec2 from, Vec2 to) {
  return Vec2{from.y - to.y, to.x - from.x} * (1 / Distance(from, to));
}

// From the line's middle to its left edge at point `i`, for a half thickness of 1.
Vec2 Mitre(const std::vector<Vec2>& path, std::size_t i) {
  if (i == 0) return Normal(path[0], path[1]);
  const Vec2 before = Normal(path[i - 1], path[i]);
  if (i + 1 == path.size()) return before;
  const Vec2 after = Normal(path[i], path[i + 1]);
  const float spread = 1 + before.x * after.x + before.y * after.y;
  constexpr float kHairpin = 0.1f;  // its mitre would be a long spike
  return spread < kHairpin ? before : (before + after) * (1 / spread);
}

}  // namespace

void LineRenderer::Draw(const Painter& painter) const {
  std::vector<Vec2> path;
  std::ranges::unique_copy(points, std::back_inserter(path));
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 start = Mitre(path, i - 1) * (thickness / 2);
    const Vec2 end = Mitre(path, i) * (thickness / 2);
    painter.Warped(nullptr,
                   {path[i - 1] - start, path[i] - end, path[i] + end, path[i - 1] + start});
  }
}

}  // namespace oska
