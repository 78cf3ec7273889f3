// A line through points in its node's units, with mitred joins.
#pragma once

#include <vector>

#include "platform/widgets/graphic.h"

namespace oska {

class LineRenderer : public Graphic {
 public:
  using Graphic::Graphic;

  std::vector<Vec2> points;
  float thickness = 1;

  void Draw(const Painter& painter) const override;
};

}  // namespace oska
