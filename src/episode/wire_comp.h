// One wire: the cord of a letter that the board shows. A tap makes a free wire wait for its plug,
// and makes a connected one show which plug it is in.
#pragma once

#include "platform/motion/animator.h"
#include "platform/widgets/image.h"

namespace oska {

class WireComp : public Component {
 public:
  using Component::Component;

  enum class WireStatus : std::uint8_t { Connected, Waiting, NotConnected, ScriptConnected };

  int WireNumber = 0;
  Image* IdleImage = nullptr;  // lit
  Image* ConnectedImage = nullptr;
  Image* HighlightightImage = nullptr;  // chosen
  Animator* ConnectedAni = nullptr;     // the glow: bool "on"

  WireStatus wireStatusNow = WireStatus::NotConnected;
  int PlugNumber = 0;  // WireNumber while it is in no plug

  void Click();
  void DisWaitingForMobile();
  void ResetAll();
  // This wire's share of the solved flourish.
  void ScriptConnectedShow();

  // What its plug tells it.
  void Connected(int mPlugNum);
  void DisConnectedForMobile();  // by a tap on the plug
  void DisConnected();           // by the unplug-all button
  void ShowFromScriptForMobile();
  void HideFromScript();

  // The tutorial's example wire: these change only its looks.
  void TutorialShowIdle() { IdleImage->Fade(1, 0.25f); }
  void TutorialHighlight() { HighlightightImage->Fade(1); }
  void TutorialShowConnected();
  void TutorialShowDisConnected() { FadeImagesOut(0.25f); }

  void Start() override { ResetAll(); }

 private:
  void StartWaiting();
  void Free();
  void FadeImagesOut(float seconds);
  Routine ShowAndHideForMobileIE();
  Routine DisConnectedForMobileIE();
  Routine ScriptConnectedShowIE();
};

}  // namespace oska
