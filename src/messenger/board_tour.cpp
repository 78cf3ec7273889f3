// The tour of the plugboard: with demonstrations in the prologue, and without as the menu's help.
#include "core/save_control.h"
#include "desk/lid_comp.h"
#include "desk/top_item_comp.h"
#include "episode/correct_answer_comp.h"
#include "episode/plugging_ani_comp.h"
#include "episode/wire_comp.h"
#include "messenger/chatting_canvas_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

LidComp& Lids() { return *LidComp::me; }

// Waits for the lid, if it has to move.
Routine MoveLid(LidSide side, bool closed) {
  // A lid already in the wanted position costs no time: the second of waiting below is skipped
  // too.
  if ((side == LidSide::Top ? Lids().Lid_Top_IsOn : Lids().Lid_Bottom_IsOn) == closed) co_return;
  if (closed) {
    Lids().CloseTheBoard(side);
  } else {
    Lids().OpenTheBoard(side);
  }
  co_await Seconds(1);
}

}  // namespace

// The order matters, as each demonstration starts from what the one before left: the plug is put
// in by the second and pulled out by the third. The first two keep the mask they share, and the
// third lets it go.
std::array<TutorialComp::Step, 3> TutorialComp::PlugboardSteps() {
  return {{
      {.panel = BeforeThirdCG, .mask = ThirdMask, .keepsMask = true, .demo = &TutorialComp::WireIE},
      {.panel = ThirdCG, .mask = ThirdMask, .keepsMask = true, .demo = &TutorialComp::PluggingIE},
      {.panel = FourthCG, .mask = ThirdMask, .demo = &TutorialComp::UnpluggingIE},
  }};
}

// At the ruler's first opening.
Routine TutorialComp::ShowTutorial4() {
  co_await ShowSlideTutorial(false, true);
  co_await Seconds(1);
  co_await ChattingCanvasControl::me->TutoChatting4IE();
  co_await Seconds(1);
  for (const Step& step : PlugboardSteps()) co_await Run(step);

  // Shown and hidden by hand instead of through Run, because the lamps have to finish their own
  // show before a press is awaited.
  constexpr Step kLamps{FifthCG, FifthMask};
  ShowPanel(kLamps);
  co_await Seconds(0.5f);
  co_await CorrectAnswerComp::me->TutorialLED();
  co_await NextPress();
  co_await HidePanel(kLamps);

  co_await Run({.panel = UnplugAllCG, .mask = UnplugAllMask, .hideWait = 0.5f});
  co_await MoveLid(LidSide::Bottom, true);
  co_await LeadOut();
}

Routine TutorialComp::ShowTutorial() {
  TutorialCG.Show();
  co_await Seconds(0.25f);
  co_await ReplayTour();
  // Reached however the tour ends, since an early exit in ReplayTour only returns to here.
  EndReplay();
  TutorialCG.Hide();
}

Routine TutorialComp::ReplayTour() {
  ExitButtonCG->Show();
  co_await Run(Step{FirstCG}.Replayed());
  if (TakeExitRequest()) co_return;
  // No exit is offered during the second panel and the lid's move; the next request is looked for
  // after the first plugboard step.
  ExitButtonCG->Hide();
  co_await Run(Step{SecondCG, SecondMask}.Replayed());

  // Not waited for: the top lid closes while the bottom one is being opened.
  Lids().CloseTheBoard(LidSide::Top);
  co_await MoveLid(LidSide::Bottom, false);
  ExitButtonCG->Show();
  const auto cords = PlugboardSteps();
  const std::array steps{cords[0], cords[1], cords[2], Step{FifthCG, FifthMask},
                         Step{UnplugAllCG, UnplugAllMask}};
  for (const Step& step : steps) {
    co_await Run(step.Replayed());
    if (!TakeExitRequest()) continue;
    // The steps of this loop run with the bottom lid open, so leaving from here has to close it.
    Lids().CloseTheBoard(LidSide::Bottom);
    co_return;
  }

  // The rest only once the player has met it.
  if (Saved("ITEM_13") == 1) {
    co_await ReplaySwitchStep();
    if (TakeExitRequest()) co_return;
    co_await Run(Step{SubtitleCG, SubtitleMask}.Replayed());
  } else {
    co_await Seconds(0.25f);
    co_await MoveLid(LidSide::Bottom, true);
  }
  if (TakeExitRequest() || Saved("ITEM_12") != 1) co_return;
  co_await MoveLid(LidSide::Top, true);
  co_await Run({.panel = TwelvethCG, .mask = TwelvethMask, .showWait = 0.5f, .hideWait = 0});
}

// The switch is shown for as long as its panel, even on a page that does not offer it.
Routine TutorialComp::ReplaySwitchStep() {
  TopItemComp& bar = *TopItemComp::me;
  co_await MoveLid(LidSide::Top, false);
  // Remembered so that the button is taken away again only if it was put there for this step.
  const bool beforeOnOff = bar.IsShown(TopItemSlot::Encoded);
  if (!beforeOnOff) bar.TurnOnButton(TopItemSlot::Encoded, false);
  co_await Run({.panel = EleventhCG, .mask = EleventhMask, .showWait = 0.5f, .hideWait = 0});
  if (!beforeOnOff) bar.DeleteButton(TopItemSlot::Encoded, false);
  co_await Seconds(0.25f);
  // Both lids close together, and the wait for the top one serves for both.
  Lids().CloseTheBoard(LidSide::Bottom);
  co_await MoveLid(LidSide::Top, true);
}

// The shared beginning of WireIE and PluggingIE, which ends with the wire highlighted and the hand
// still in view.
Routine TutorialComp::PickUpWire() {
  co_await Hand.ComeIn(firstPluggingPos, secondPluggingPos);
  TutorialWire->TutorialShowIdle();
  co_await Hand.Click();
  Cursor().ButtonSoundPlay();
  TutorialWire->TutorialHighlight();
}

// Picks the wire up and lets it go again, which leaves it shown as disconnected for PluggingIE to
// pick up anew.
Routine TutorialComp::WireIE() {
  co_await PickUpWire();
  co_await Seconds(1.5f);
  co_await Hand.Click();
  Cursor().ButtonSoundPlay();
  TutorialWire->TutorialShowDisConnected();
  co_await Seconds(1);
  Hand.GoOut(firstPluggingPos);
  co_await Seconds(1);
}

Routine TutorialComp::PluggingIE() {
  co_await PickUpWire();
  Hand.MoveTo(thirdPluggingPos, 1);
  // The hand's move takes 1 s and isn't awaited; this wait covers it and adds a short rest before
  // the click.
  co_await Seconds(1.5f);
  TutorialPlug->TutorialShow();
  co_await Hand.Click();
  StartRoutine(TutorialPlug->TutorialPlugging());
  co_await Seconds(0.5f);
  // Half a second into the plug's own animation, which runs beside this routine.
  TutorialWire->TutorialShowConnected();
  co_await Seconds(1);
  Hand.GoOut(fourthPluggingPos);
  co_await Seconds(1);
}

// From wherever the plugging left the hand.
Routine TutorialComp::UnpluggingIE() {
  co_await Hand.ComeIn(thirdPluggingPos);
  co_await Hand.Click();
  StartRoutine(TutorialPlug->TutorialUnplugging());
  co_await Seconds(0.5f);
  TutorialWire->TutorialShowDisConnected();
  co_await Seconds(1);
  Hand.GoOut(fourthPluggingPos);
  co_await Seconds(1);
  // Only the last of the three demonstrations resets plug and wire, once the hand has had its
  // second to leave. An earlier reset would take away what the next one builds on.
  TutorialPlug->ResetAll();
  TutorialWire->ResetAll();
}

}  // namespace oska
