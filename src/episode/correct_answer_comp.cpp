/*
 * Switches the lamp images on and off from a count of pairs, leaving dark those whose crack is
 * showing.
 */
#include "episode/correct_answer_comp.h"

#include "episode/main_scene_control.h"

namespace oska {

void CorrectAnswerComp::ChangeLED(int n, bool mIsThereWrongAnswer) {
  for (int i = 0; i < kPairsToSolve; ++i) {
    // With the first lamp broken, n = 3 lights only the second and third.
    CorrectAnswerImages[i]->enabled = i < n && !mIsThereWrongAnswer && !BrokenImages[i]->enabled;
  }
}

void CorrectAnswerComp::ResetLED() {
  TurnOnOffAll(false);
  int lamp = 0;
  // Episode 5 has reached 2 and 5, so the first two lamps break; the fifth never does here.
  for (const int breaksInEpisode : {2, 5, 8, 10}) {
    if (MainSceneControl::me->CurrentEpisode >= breaksInEpisode) BrokenLED(++lamp);
  }
}

Routine CorrectAnswerComp::TutorialLED() {
  for (const bool isLit : {true, false, true, false, true}) {
    TurnOnOffAll(isLit);
    co_await Seconds(0.35f);
  }
  TurnOnOffAll(false);
}

void CorrectAnswerComp::Start() {
  BrokenAll(false);
  ResetLED();
}

void CorrectAnswerComp::BrokenAll(bool b) {
  for (Image* crack : BrokenImages) crack->enabled = b;
}

}  // namespace oska
