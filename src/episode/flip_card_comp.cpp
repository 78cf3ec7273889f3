/*
 * Steps a card through its symbols until it shows the target. ShowAlphabet sets the target and a
 * single routine chases it, so a new target in mid-flip redirects the card instead of starting a
 * second chase.
 */
#include "episode/flip_card_comp.h"

#include "core/palette.h"
#include "episode/alphabets_control.h"
#include "episode/flap_sound_comp.h"

namespace oska {

FlipCardComp::FlipCardComp(Node& node, FlapView& view, Animator& animator)
    : Component(node),
      OriginalX(node.x()),
      TargetX(OriginalX),
      view_(view),
      flipBoardAnimator(animator) {}

void FlipCardComp::ShowAlphabet(FlapSymbol newNum) {
  targetNum = newNum;
  if (!CoroutineIsOn) StartRoutine("ShowAlphabetIE", ShowAlphabetIE());
}

Routine FlipCardComp::ShowAlphabetIE() {
  CoroutineIsOn = true;
  FlapSoundComp::me->PlayFlapSound();
  while (CurrentNum != targetNum) {
    if (AnimationIsOn) {
      co_await NextFrame();
    } else {
      const FlapSymbol next = NextSymbol();
      AlphabetOnOff(next, IsFastStep(next));
    }
  }
  // For a card that already showed its symbol, in another page's colour.
  view_.ink.To(Ink(), 0.5f, Ease::Linear);
  CoroutineIsOn = false;
  FlapSoundComp::me->StopFlapSound();
}

// From Y to C the card passes Z, the blank, A and B. Punctuation is reached straight from the
// blank and left straight to it.
FlapSymbol FlipCardComp::NextSymbol() const {
  if (CurrentNum == kFlapBlank) return targetNum > kFlapBlank ? targetNum : 0;
  return CurrentNum >= kFlapZ ? kFlapBlank : CurrentNum + 1;
}

// On the way from Y to C only B and C are slow. The step from Z to the blank is slow too if the
// blank or punctuation is wanted.
bool FlipCardComp::IsFastStep(FlapSymbol next) const {
  if (next == kFlapBlank) return CurrentNum != kFlapZ || targetNum < kFlapBlank;
  return next != targetNum && next + 1 != targetNum;
}

void FlipCardComp::AlphabetOnOff(FlapSymbol n, bool isForFast) {
  view_.Bring(n, Ink());
  flipBoardAnimator.Trigger(isForFast ? "goFast" : "go");
  AnimationIsOn = true;
  // Changes as the step starts, so the routine can end while the last flap is still falling.
  CurrentNum = n;
}

Color FlipCardComp::Ink() const {
  if (AlphabetsControl::me->IsSecretOn) return SecretColor;
  return IsHintOn ? HintColor : kWhite;
}

}  // namespace oska
