// One plug: the socket of a plain letter. A tap puts the waiting wire in, or pulls the plugged one
// out. A pair joins the letter map when its animation ends, and leaves it at the tap.
#pragma once

#include <optional>

#include "core/touch_lock.h"
#include "platform/motion/animator.h"
#include "platform/widgets/image.h"

namespace oska {

class WireComp;

class PluggingAniComp : public Component {
 public:
  using Component::Component;

  enum class PlugStatus : std::uint8_t { Plugged, Plugging, Unplugged, Unplugging, ScriptPlugging };

  int PlugNumber = 0;
  Image* IdleImage = nullptr;
  Image* PluggingImage = nullptr;  // the plug in motion
  Image* PluugedImage = nullptr;
  Image* HighlightImage = nullptr;
  Animator* ConnectedAni = nullptr;  // the glow: bool "on"
  Animator* PluggingAni = nullptr;   // "plug", "unplug", "reset"

  PlugStatus plugStatusNow = PlugStatus::Unplugged;

  void Click();
  void PluggingIsEnd();
  void UnPluggingIsEnd();
  // This plug's share of the unplug-all button.
  void UnplugAll();
  void ResetAll();
  // This plug's share of the solved flourish.
  void ScriptPluggingShow();

  // Points out, and stops pointing out, that this plug is the one.
  void ShowFromScriptForMobile();
  void HideFromScript();

  // The tutorial's example plug: these change its looks, and never the letter map.
  void TutorialShow() { IdleImage->Fade(1, 0.25f); }
  Routine TutorialPlugging();
  Routine TutorialUnplugging();

  void Start() override;

 private:
  void ClickForMobile();
  void Plug();
  void Unplug();
  void Pull();
  void AnimatePlugging();
  void AnimateUnplugging();
  void HideImages();
  WireComp& Wire() const;
  Routine MaintainForMobileIE();
  Routine ScriptPluggingShowIE();

  int WireNumber = 0;              // PlugNumber while no wire is in
  std::optional<TouchLock> lock_;  // from the tap to the end of its animation
};

// Passes the end events of a plug's clips on to it.
class AniReceiverComp : public Component {
 public:
  AniReceiverComp(Node& node, PluggingAniComp& plug) : Component(node), PluggingAniScript(plug) {}

  void PluggingIsEnd() { PluggingAniScript.PluggingIsEnd(); }
  void UnPluggingIsEnd() { PluggingAniScript.UnPluggingIsEnd(); }

 private:
  PluggingAniComp& PluggingAniScript;
};

}  // namespace oska
