// The ruler's two tutorials: sliding the strip, and laying out a keyword with the tiles. Its help
// button replays the first, and then the second if the player has met it.
#include "desk/ruler_alphabet_comp.h"
#include "desk/ruler_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {

Routine TutorialComp::ShowSlideTutorial(bool isFromInGameButton, bool nextTutorialWaiting) {
  const bool isReplay = isFromInGameButton;
  co_await LeadIn(0, isReplay ? 0.25f : 0.5f);
  ExitButtonCG->SetShown(isReplay);
  constexpr std::array kRows{Step{SixthCG, SixthMask}, Step{SeventhCG, SeventhMask}};
  for (const Step& step : kRows) {
    co_await Run(step.Replayed(isReplay));
    if (!TakeExitRequest()) continue;
    co_await RulerLeadOut("ITEM_14");
    co_return;
  }
  constexpr Step kSlide{
      .panel = EighthCG, .mask = EighthMask, .hideWait = 0, .demo = &TutorialComp::MovingInsideIE};
  co_await Run(kSlide.Replayed(isReplay));

  // A first run leaves the overlay up, for the tour of the plugboard.
  if (!nextTutorialWaiting) {
    co_await RulerLeadOut("ITEM_14");
  } else if (isReplay) {
    co_await ShowSlideTutorial2(true);
  }
}

Routine TutorialComp::ShowSlideTutorial2(bool isFromInGameButton) {
  const bool isReplay = isFromInGameButton;
  if (isReplay) {
    co_await Seconds(0.5f);
  } else {
    co_await LeadIn(0.5f);
  }
  constexpr std::array kSteps{
      Step{.panel = NinethCG, .mask = NinethMask, .keepsMask = true},
      Step{.panel = TenthCG, .mask = NinethMask, .hideWait = 0, .demo = &TutorialComp::MovingKEYIE},
  };
  for (const Step& step : kSteps) {
    if (TakeExitRequest()) break;
    co_await Run(step.Replayed(isReplay));
  }
  co_await RulerLeadOut("ITEM_15");
}

Routine TutorialComp::RulerLeadOut(std::string flag) {
  EndReplay();
  RulerControl::me->TutorialReset(1);
  co_await LeadOut(std::move(flag));
}

Routine TutorialComp::MovingInsideIE() {
  co_await Hand.ComeIn(moving_before_PluggingPos, moving_handle_PluggingPos);
  co_await Hand.Press();
  Hand.MoveTo(moving_handleTarget_PluggingPos, 1);
  RulerControl::me->TuTorialMoveInnerBox(1);
  co_await Seconds(1.5f);
  Hand.Release();
  co_await Seconds(0.5f);
  Hand.GoOut(moving_end_PluggingPos);
  co_await Seconds(0.5f);
}

// Each drag is quicker than the one before.
Routine TutorialComp::MovingKEYIE() {
  constexpr std::array kWaits{1.5f, 1.0f, 0.75f};
  RulerAlphabetComp& tiles = *RulerAlphabetComp::me;
  co_await Hand.ComeIn(key_before_PluggingPos, KeyStrokes[0].from);
  for (int i = 0; i < std::ssize(KeyStrokes); ++i) {
    const float seconds = RulerAlphabetComp::kKeySeconds[i];
    if (i > 0) {
      Hand.MoveTo(KeyStrokes[i].from, seconds);
      co_await Seconds(kWaits[i]);
    }
    tiles.TutorialClicked(i);
    co_await Hand.Press();
    tiles.TutorialMoving(i);
    Hand.MoveTo(KeyStrokes[i].to, seconds);
    co_await Seconds(kWaits[i]);
    Hand.Release();
    tiles.TutorialEnded(i);
    co_await Seconds(0.5f);
  }
  Hand.GoOut(key_end_PluggingPos);
  co_await Seconds(1);
}

}  // namespace oska
