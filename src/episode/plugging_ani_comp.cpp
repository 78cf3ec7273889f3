/*
 * Takes a plug from Unplugged through Plugging to Plugged, and back through Unplugging. A tap
 * starts a clip and locks touch; the clip's end event settles the state and releases the lock. The
 * plugboard's map changes in PluggingIsEnd and in Pull, and the wire is told alongside. In
 * ScriptPlugging, the state for the flourish and the tutorial, the same clips run, but neither
 * taps nor end events change the state.
 */
#include "episode/plugging_ani_comp.h"

#include "core/mobile_indicator_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/reverse_text_comp.h"
#include "episode/wire_comp.h"

namespace oska {
namespace {

PlugDraggingComp& Plugboard() { return *PlugDraggingComp::me; }

}  // namespace

void PluggingAniComp::Start() { HideImages(); }

void PluggingAniComp::Click() {
  if (Game().IsTouchAvailable) ClickForMobile();
}

void PluggingAniComp::ClickForMobile() {
  // CursorChange works out whether this tap can act, and the answer is read back from the cursor's
  // status. A plug in motion may count as clickable, but it matches neither state below.
  Plugboard().CursorChange(PlugNumber);
  const CursorStatus status = Cursor().currentCursoeStatus;
  if (status == CursorStatus::NoClick) MobileIndicatorComp::me->ShowX_Mark();
  if (status != CursorStatus::Clickable) return;
  if (plugStatusNow == PlugStatus::Unplugged) {
    Plug();
  } else if (plugStatusNow == PlugStatus::Plugged) {
    Unplug();
  }
}

void PluggingAniComp::Plug() {
  AnimatePlugging();
  lock_.emplace();
  plugStatusNow = PlugStatus::Plugging;
  Plugboard().PlugSoundPlay(PlugDraggingComp::kPlugSound);
}

void PluggingAniComp::PluggingIsEnd() {
  // The flourish and the tutorial play the same clip, and its end must not enter a pair in the map
  // for them.
  if (plugStatusNow != PlugStatus::Plugging) return;
  plugStatusNow = PlugStatus::Plugged;
  PluugedImage->Fade(1);
  HighlightImage->Fade(1);
  ConnectedAni->SetBool("on", true);
  // Wire() looks up by WireNumber, so this has to come before Connected. AlphabetChange sets
  // ReverseNeeded, which ShowText then reads.
  WireNumber = Plugboard().AlphabetWaitingforConnection;
  Plugboard().AlphabetChange(WireNumber, PlugNumber);
  Wire().Connected(PlugNumber);
  ReverseTextComp::me->ShowText();
  // HideFromScript does nothing while the lock is held, so the lock has to go before the glow's
  // time is up.
  lock_.reset();
  StartRoutine("MaintainForMobileIE", MaintainForMobileIE());
}

// A new connection stays lit at both ends for a moment.
Routine PluggingAniComp::MaintainForMobileIE() {
  co_await Seconds(2.5f);
  HideFromScript();
  Wire().HideFromScript();
}

void PluggingAniComp::Unplug() {
  ConnectedAni->SetBool("on", true);
  // The wire is told before Pull, which resets WireNumber: after that, Wire() would give the wire
  // of the plug's own letter.
  Wire().ShowFromScriptForMobile();
  Wire().DisConnectedForMobile();
  Pull();
  Plugboard().PlugSoundPlay(PlugDraggingComp::kUnplugSound);
}

void PluggingAniComp::UnplugAll() {
  Wire().DisConnected();
  Pull();
}

void PluggingAniComp::Pull() {
  // Otherwise its late hiding could reach the wrong wire, as WireNumber changes below.
  StopRoutine("MaintainForMobileIE");
  AnimateUnplugging();
  lock_.emplace();
  plugStatusNow = PlugStatus::Unplugging;
  // With wire 7 in plug 2 this yields 7 and leaves WireNumber at 2; the next line then frees wire
  // 7.
  const int wire = std::exchange(WireNumber, PlugNumber);
  Plugboard().AlphabetChange(wire, wire);
}

void PluggingAniComp::UnPluggingIsEnd() {
  // Whatever the state: the pull may have solved the episode, and the flourish taken over.
  lock_.reset();
  if (plugStatusNow != PlugStatus::Unplugging) return;
  plugStatusNow = PlugStatus::Unplugged;
  PluggingImage->Fade(0);
  IdleImage->Fade(1);
  IdleImage->Fade(0, 0.25f);
}

void PluggingAniComp::ResetAll() {
  plugStatusNow = PlugStatus::Unplugged;
  HideImages();
  PluggingAni->Trigger("reset");
  ConnectedAni->SetBool("on", true);
}

void PluggingAniComp::ScriptPluggingShow() {
  // A plugged plug only loses its glow, while the others play the plugging clip, each after its
  // own delay of up to a second. In the new state the plug ignores taps until ResetAll.
  if (std::exchange(plugStatusNow, PlugStatus::ScriptPlugging) == PlugStatus::Plugged) {
    HideFromScript();
  } else {
    StartRoutine("ScriptPluggingShowIE", ScriptPluggingShowIE());
  }
}

Routine PluggingAniComp::ScriptPluggingShowIE() {
  co_await Seconds(RandomRange(0.0f, 1.0f));
  AnimatePlugging();
  // Timed here because PluggingIsEnd ignores the clip's end in this state.
  co_await Seconds(0.65f);
  PluugedImage->Fade(1);
  PluggingImage->Fade(0, 0.5f);
}

void PluggingAniComp::ShowFromScriptForMobile() {
  PluggingImage->Fade(0.5f);
  ConnectedAni->SetBool("on", true);
}

void PluggingAniComp::HideFromScript() {
  // A wire may stop pointing at this plug just as it is being pulled or plugged anew.
  if (lock_) return;
  PluggingImage->Fade(0, 0.25f);
  ConnectedAni->SetBool("on", false);
}

Routine PluggingAniComp::TutorialPlugging() {
  plugStatusNow = PlugStatus::ScriptPlugging;
  AnimatePlugging();
  Plugboard().PlugSoundPlay(PlugDraggingComp::kPlugSound);
  co_await Seconds(0.65f);
  PluugedImage->Fade(1);
  HighlightImage->Fade(1, 0.25f);
  ConnectedAni->SetBool("on", true);
}

Routine PluggingAniComp::TutorialUnplugging() {
  AnimateUnplugging();
  Plugboard().PlugSoundPlay(PlugDraggingComp::kUnplugSound);
  co_await Seconds(0.65f);
  // UnPluggingIsEnd leaves the images alone unless the state is Unplugging, so the moving plug is
  // faded out here.
  PluggingImage->Fade(0, 0.25f);
}

void PluggingAniComp::AnimatePlugging() {
  HighlightImage->Fade(0);
  IdleImage->Fade(0);
  PluggingImage->Fade(1);
  PluggingAni->Trigger("plug");
}

void PluggingAniComp::AnimateUnplugging() {
  PluugedImage->Fade(0);
  HighlightImage->Fade(0);
  PluggingImage->Fade(1);
  PluggingAni->Trigger("unplug");
}

void PluggingAniComp::HideImages() {
  for (Image* image : {IdleImage, PluggingImage, PluugedImage, HighlightImage}) image->Fade(0);
  // Marks the plug as having no wire.
  WireNumber = PlugNumber;
}

// With no wire in, this is the wire of the plug's own letter.
WireComp& PluggingAniComp::Wire() const { return *Plugboard().WireComps[WireNumber]; }

}  // namespace oska
