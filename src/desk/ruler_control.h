// The ruler on the desk. It shows the shift in a window of its own, and never the letter hint.
#pragma once

#include "desk/slide_ruler.h"

namespace oska {

class RulerControl : public SlideRuler, public Singleton<RulerControl>, public ShiftIndicator {
 public:
  static constexpr float kStep = 13;

  explicit RulerControl(Node& node) : SlideRuler(node, kStep) {}

  void Start() override {
    SlideRuler::Start();
    StartIndicator();
  }

 private:
  ShiftIndicator& Indicator() override { return *this; }
};

// Hears the events of the letter hint's animation.
class TutoAniReceiver : public Component {
 public:
  using Component::Component;

  static void MoveAlphabet_1() { RulerControl::me->MoveAlphabet(1); }
  static void MoveAlphabet_2() { RulerControl::me->MoveAlphabet(2); }
};

// Places the shadow that it sits on.
class RulerShadowComp : public Component {
 public:
  using Component::Component;

  void MoveShadow(Vec2 mTargetPos) { node().position.Set(mTargetPos); }
};

}  // namespace oska
