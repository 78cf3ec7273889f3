/*
 * Ties the line's last point to a tween: DrawLine leaves the points already reached in place and
 * sends the pen to the next, while Update copies the pen's position into the last point.
 */
#include "desk/line_component.h"

namespace oska {

Routine LineComponent::DrawLine(std::vector<Vec2> mPoints, float mSpeed) {
  std::vector<Vec2>& line = lineRenderer.points;
  line.clear();
  for (const Vec2 point : mPoints) {
    if (line.empty() || mSpeed == 0) {
      line.push_back(point);
      pen_.Set(point);
      continue;
    }
    const Vec2 from = line.back();
    const float seconds = SpeedClac(from, point, mSpeed);
    // Doubles the corner: the copy becomes the moving end, and the original stays as the segment's
    // start.
    line.push_back(from);
    pen_.To(point, seconds);
    co_await Seconds(seconds + 0.1f);
  }
  co_await NextFrame();
}

void LineComponent::Update() {
  if (!lineRenderer.points.empty()) lineRenderer.points.back() = pen_.Get();
}

float LineComponent::SpeedClac(Vec2 mStartPos, Vec2 mTargetPos, float mSpeed) {
  return std::abs(Distance(mStartPos, mTargetPos) / mSpeed);
}

}  // namespace oska
