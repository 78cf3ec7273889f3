// Softens everything drawn before it, and lets parts of that show sharp again.
#pragma once

#include "platform/draw/painter.h"
#include "platform/widgets/graphic.h"

namespace oska {

// Covers the whole screen; its colour tints the blurred picture.
class Blur : public Graphic {
 public:
  using Graphic::Graphic;

  void Draw(const Painter& painter) const override { painter.Add(BlurPass{painter.color()}); }
};

// A window in the blur, over its node's rectangle.
class BlurMask : public Graphic {
 public:
  using Graphic::Graphic;

  void Draw(const Painter& painter) const override {
    painter.Add(SharpWindow{painter.OnCanvas(node().LocalRect()).Intersection(kCanvas)});
  }
};

}  // namespace oska
