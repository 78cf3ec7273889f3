// The look of a node. Its colour, its cross-fade and its groups' alphas multiply.
#pragma once

#include "platform/scene/node.h"

namespace oska {

class Painter;

class Graphic : public Component {
 public:
  using Component::Component;

  Color color = kWhite;
  bool enabled = true;  // false: neither drawn nor hit, though the node's children are
  bool catchesPointer = false;

  // Cross-fades are linear; with no time they take effect at once.
  void Fade(float alpha, float seconds = 0) { fade_.To(alpha, seconds, Ease::Linear); }
  // Leaves the alpha alone.
  void FadeColor(Color to, float seconds = 0) { tint_.To(to.WithAlpha(1), seconds, Ease::Linear); }

  float fadeAlpha() const { return fade_.Get(); }
  Color DrawnColor() const { return color * tint_.Get().WithAlpha(fade_.Get()); }

  virtual void Draw(const Painter& painter) const = 0;

 private:
  Tweened<float> fade_{1};
  Tweened<Color> tint_{kWhite};
};

// Catches the pointer over its node's rectangle, and shows nothing.
class HitArea : public Graphic {
 public:
  explicit HitArea(Node& node) : Graphic(node) { catchesPointer = true; }

  void Draw(const Painter& /*painter*/) const override {}
};

}  // namespace oska
