// The five lamps that count correct pairs. As the episodes go by they break, one after another: a
// broken lamp is counted, but stays dark.
#pragma once

#include <array>

#include "platform/widgets/image.h"

namespace oska {

inline constexpr int kPairsToSolve = 5;

class CorrectAnswerComp : public Component, public Singleton<CorrectAnswerComp> {
 public:
  using Component::Component;

  // A lamp is lit, or broken, while that image is enabled.
  std::array<Image*, kPairsToSolve> CorrectAnswerImages{};
  std::array<Image*, kPairsToSolve> BrokenImages{};

  void ChangeLED(int n, bool mIsThereWrongAnswer);
  void ResetLED();
  Routine TutorialLED();

  void Start() override;

 private:
  void BrokenLED(int n) { BrokenImages[n - 1]->enabled = true; }
  void BrokenAll(bool b);
  void TurnOnOffAll(bool b) { ChangeLED(b ? kPairsToSolve : 0, false); }
};

}  // namespace oska
