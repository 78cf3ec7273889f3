// Draws a line as a pen would, segment by segment, and fades its colour.
#pragma once

#include <vector>

#include "platform/widgets/line_renderer.h"

namespace oska {

class LineComponent : public Component {
 public:
  using Component::Component;

  LineRenderer& lineRenderer = node().Add<LineRenderer>();

  // `mSpeed` is in units a second; with 0 the whole line is there at once.
  Routine DrawLine(std::vector<Vec2> mPoints, float mSpeed);
  void ChangeLineColor(Color c, float t) { lineRenderer.FadeColor(c, t); }
  void ChangeLineAlpha(float a, float t) { lineRenderer.Fade(a, t); }

  void Update() override;

 private:
  static float SpeedClac(Vec2 mStartPos, Vec2 mTargetPos, float mSpeed);

  Tweened<Vec2> pen_;  // the line's last point
};

}  // namespace oska
