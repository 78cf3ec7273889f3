/*
 * Shows the letter hint after a drag, one spaceOfParts per letter from the position recorded in
 * Start; a hint already showing is left as it is.
 */
#include "desk/ruler_control_mobile.h"

#include <utility>

namespace oska {

void RulerControlMobile::Start() {
  SlideRuler::Start();
  tutoOriginalPos = TutoGO->position.Get();
}

void RulerControlMobile::MovingInnerBoxEnded() {
  SlideRuler::MovingInnerBoxEnded();
  ShowTutoAni(indicatorNum, false);
}

void RulerControlMobile::ShowTutoAni(int index, bool fromAlphabet) {
  if (std::exchange(TutoGO->active, true)) return;
  // Letter 2 with a shift of -5 gives (2 - 5 + 26) % 26 = 23; without the added 26 the index would
  // be negative. A plain step count below 0 is shown as 0.
  const int letter =
      fromAlphabet ? (index + indicatorNum + kLetterCount) % kLetterCount : std::max(index, 0);
  TutoGO->position.Set(tutoOriginalPos + Vec2{spaceOfParts * static_cast<float>(letter), 0});
  AlphabetImage->sprite = AlphabetSprites.at(letter);
}

}  // namespace oska
