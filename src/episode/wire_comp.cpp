/*
 * Moves a wire between free, waiting, connected and solved, and sets its images and glow to match.
 * The number of the waiting wire is shared through PlugDraggingComp: StartWaiting writes it, while
 * Connected and Free clear it. PlugNumber equals WireNumber whenever the wire is in no plug, and
 * Free and ResetAll restore that.
 */
#include "episode/wire_comp.h"

#include "episode/plug_dragging_comp.h"
#include "episode/plugging_ani_comp.h"

namespace oska {

void WireComp::Click() {
  if (!AcceptClick()) return;
  switch (wireStatusNow) {
    case WireStatus::NotConnected: StartWaiting(); break;
    case WireStatus::Waiting: DisWaitingForMobile(); break;
    case WireStatus::Connected:
      // A second tap restarts the 2.5 seconds; the older routine would otherwise hide the new
      // showing too early.
      StopRoutine("ShowAndHideForMobileIE");
      StartRoutine("ShowAndHideForMobileIE", ShowAndHideForMobileIE());
      break;
    case WireStatus::ScriptConnected: break;
  }
}

void WireComp::StartWaiting() {
  // Free clears the shared number, so a wire that was waiting before has to be let go before this
  // one stores its own.
  PlugDraggingComp::me->DisWaitingForMobile();
  PlugDraggingComp::me->AlphabetWaitingforConnection = WireNumber;
  wireStatusNow = WireStatus::Waiting;
  IdleImage->Fade(1);
  HighlightightImage->Fade(1);
}

void WireComp::DisWaitingForMobile() {
  FadeImagesOut(0);
  Free();
}

void WireComp::ResetAll() {
  wireStatusNow = WireStatus::NotConnected;
  PlugNumber = WireNumber;
  FadeImagesOut(0);
  ConnectedAni->SetBool("on", false);
}

void WireComp::Connected(int mPlugNum) {
  wireStatusNow = WireStatus::Connected;
  PlugNumber = mPlugNum;
  PlugDraggingComp::me->AlphabetWaitingforConnection = kNoWire;
  HighlightightImage->Fade(0);
  ConnectedImage->Fade(1);
  ConnectedAni->SetBool("on", true);
}

Routine WireComp::ShowAndHideForMobileIE() {
  // Taken before the wait, so the plug that was shown is also the one hidden, even if PlugNumber
  // changes meanwhile.
  PluggingAniComp& plug = *PlugDraggingComp::me->PlugAniComps[PlugNumber];
  IdleImage->Fade(0.5f);
  ConnectedAni->SetBool("on", true);
  plug.ShowFromScriptForMobile();
  co_await Seconds(2.5f);
  HideFromScript();
  plug.HideFromScript();
}

// The wire is free for a new tap at once; only its light lingers for half a second before fading.
void WireComp::DisConnectedForMobile() {
  Free();
  StartRoutine("DisConnectedForMobileIE", DisConnectedForMobileIE());
}

Routine WireComp::DisConnectedForMobileIE() {
  co_await Seconds(0.5f);
  IdleImage->Fade(0, 0.25f);
}

void WireComp::DisConnected() {
  Free();
  IdleImage->Fade(0, 0.25f);
}

void WireComp::ShowFromScriptForMobile() {
  IdleImage->Fade(1);
  ConnectedAni->SetBool("on", false);
}

void WireComp::HideFromScript() {
  IdleImage->Fade(0, 0.25f);
  ConnectedAni->SetBool("on", false);
}

void WireComp::ScriptConnectedShow() {
  // The old status decides the show: a connected wire already has its cord on view and just loses
  // its light, while any other gets its cord after a random delay of up to a second, so that they
  // do not all appear together.
  if (std::exchange(wireStatusNow, WireStatus::ScriptConnected) == WireStatus::Connected) {
    HideFromScript();
  } else {
    StartRoutine("ScriptConnectedShowIE", ScriptConnectedShowIE());
  }
}

Routine WireComp::ScriptConnectedShowIE() {
  co_await Seconds(RandomRange(0.0f, 1.0f));
  FadeImagesOut(0);
  ConnectedImage->Fade(1);
  ConnectedAni->SetBool("on", false);
}

void WireComp::TutorialShowConnected() {
  TutorialShowIdle();
  TutorialHighlight();
  ConnectedImage->Fade(1);
  ConnectedAni->SetBool("on", true);
}

// Leaves the idle and highlight images alone, so each caller fades those in its own time.
void WireComp::Free() {
  wireStatusNow = WireStatus::NotConnected;
  PlugNumber = WireNumber;
  PlugDraggingComp::me->AlphabetWaitingforConnection = kNoWire;
  ConnectedImage->Fade(0);
}

void WireComp::FadeImagesOut(float seconds) {
  for (Image* image : {IdleImage, ConnectedImage, HighlightightImage}) image->Fade(0, seconds);
}

}  // namespace oska
