// A smaller ruler for a scene that has less room. It shows the shift beside the finger, and after
// each drag a hint of the letter that the strip has reached.
#pragma once

#include <array>

#include "desk/slide_ruler.h"
#include "episode/episodes.h"

namespace oska {

class RulerControlMobile : public SlideRuler, public Singleton<RulerControlMobile> {
 public:
  explicit RulerControlMobile(Node& node) : SlideRuler(node, 8) {}

  std::array<const Sprite*, kLetterCount> AlphabetSprites{};

  // `index` counts steps; or, with `fromAlphabet`, is a letter to which the shift is added.
  void ShowTutoAni(int index, bool fromAlphabet);
  void MovingInnerBoxEnded() override;

  static void OnLRMovingPart() { Cursor().ChangeCursorStatus(CursorStatus::MoveLR); }

  void Start() override;

 private:
  ShiftIndicator& Indicator() override { return Cursor(); }

  Vec2 tutoOriginalPos;
};

}  // namespace oska
