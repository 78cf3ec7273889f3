// One card of the letter board. It runs through the alphabet flap by flap to the symbol that it is
// to show, and slows down for the last two steps. Punctuation is reached only through the blank.
#pragma once

#include "episode/flap_view.h"
#include "platform/motion/animator.h"

namespace oska {

class FlipCardComp : public Component {
 public:
  FlipCardComp(Node& node, FlapView& view, Animator& animator);

  FlapSymbol CurrentNum = kFlapBlank;
  FlapSymbol OriginalNum = kFlapBlank;  // what the text put here, before the plugboard
  bool IsHintOn = false;
  const float OriginalX;
  float TargetX;

  // A flip that is running heads for the new symbol from its next step on.
  void ShowAlphabet(FlapSymbol newNum);
  bool IsFlipping() const { return CoroutineIsOn; }

  // The end event of the clips "go" and "goFast".
  void AnimationOff() { AnimationIsOn = false; }

 private:
  Routine ShowAlphabetIE();
  FlapSymbol NextSymbol() const;
  bool IsFastStep(FlapSymbol next) const;
  void AlphabetOnOff(FlapSymbol n, bool isForFast);
  Color Ink() const;

  FlapView& view_;
  Animator& flipBoardAnimator;
  FlapSymbol targetNum = kFlapBlank;
  bool CoroutineIsOn = false;
  bool AnimationIsOn = false;
};

}  // namespace oska
