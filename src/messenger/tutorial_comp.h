// The tutorial overlay. It keeps no schedule: the component whose moment it is starts one of its
// routines. Only one can run at a time, as each holds off all input from its first step.
//
// tutorial_comp.cpp has the steps that they are built from, story_tutorials.cpp the first meetings,
// board_tour.cpp the plugboard's, and ruler_tutorials.cpp the ruler's.
#pragma once

#include <array>
#include <string>

#include "core/cursor_control.h"
#include "core/touch_lock.h"
#include "messenger/demo_cursor.h"
#include "messenger/tutorial_panels.h"
#include "platform/widgets/group.h"
#include "platform/widgets/scroll_view.h"

namespace oska {

class PluggingAniComp;
class WireComp;

class TutorialComp : public Component, public Singleton<TutorialComp>, public HoverHandlers {
 public:
  using Component::Component;

  // Where the hand takes hold of a tile, and where it lets go.
  struct Stroke {
    Vec2 from;
    Vec2 to;
  };

  Group& TutorialCG = node().Add<Group>();
  std::array<Group*, kTutorialPanelCount> Panels{};
  std::array<Node*, kTutorialMaskCount> Masks{};
  Group* ExitButtonCG = nullptr;  // leaves a help replay
  ScrollView* SR = nullptr;       // of the cipher help page

  DemoCursor Hand;
  WireComp* TutorialWire = nullptr;  // copies, over the real ones
  PluggingAniComp* TutorialPlug = nullptr;
  Vec2 firstPluggingPos;
  Vec2 secondPluggingPos;  // the wire
  Vec2 thirdPluggingPos;   // the plug
  Vec2 fourthPluggingPos;
  Vec2 moving_before_PluggingPos;
  Vec2 moving_handle_PluggingPos;
  Vec2 moving_handleTarget_PluggingPos;
  Vec2 moving_end_PluggingPos;
  Vec2 key_before_PluggingPos;
  std::array<Stroke, 3> KeyStrokes{};
  Vec2 key_end_PluggingPos;

  bool isInteractable = false;  // a step is waiting for a press

  Routine ShowTutorial1();
  Routine ShowTutorial2();
  Routine ShowTutorial3();
  Routine ShowTutorial4();
  Routine ShowTutorial5();
  Routine ShowTutorial6();
  Routine ShowMenuTutorial();
  Routine ShowTutorial_CipherRule();
  Routine ShowTutorialBrokenLED();
  Routine ShowSwitchTutorial();
  // The cipher help page, closed by its button, or by any key. `lock` is kept until it is up.
  Routine ShowCipherTutorial_MOBILE(TouchLock lock);
  Routine ShowCipherTutorial(TouchLock lock);
  // The in-game menu's help: the board tour again, inside a blur that the menu provides.
  Routine ShowTutorial();
  Routine ShowSlideTutorial(bool isFromInGameButton, bool nextTutorialWaiting);
  Routine ShowSlideTutorial2(bool isFromInGameButton);

  void HelpOutClicked();
  void HelpXButtonClicked() { isMobileXClicked = true; }

  void Start() override;
  void Update() override;

 private:
  struct Step {
    TutorialPanel panel;
    TutorialMask mask = kNoMask;
    bool keepsMask = false;  // for the next step, which names it too
    float showWait = 1;
    float hideWait = 1;
    Routine (TutorialComp::*demo)() = nullptr;  // played between two presses

    // As a help replay shows it: at twice the pace, and without its demonstration.
    constexpr Step Replayed(bool isReplay = true) const {
      return isReplay ? Step{panel, mask, keepsMask, showWait / 2, hideWait / 2} : *this;
    }
  };

  Routine RaiseBlur(float firstWait);
  Routine LeadIn(float firstWait, float secondWait = 0.5f);
  Routine LeadOut(std::string flag = {});
  Routine Run(Step step);
  void ShowPanel(Step step);
  Routine NextPress();
  Routine HidePanel(Step step);
  bool TakeExitRequest();
  void EndReplay();
  void HideMasks() const;
  void ImpactSoundPlay();

  Routine Talk(Routine chat);
  Routine TalkInAlbum(Routine chat);

  static std::array<Step, 3> PlugboardSteps();
  Routine ReplayTour();
  Routine ReplaySwitchStep();
  Routine WireIE();
  Routine PluggingIE();
  Routine UnpluggingIE();
  Routine PickUpWire();

  Routine RulerLeadOut(std::string flag);
  Routine MovingInsideIE();
  Routine MovingKEYIE();

  AudioSource& BoxAudioSource = node().Add<AudioSource>();
  bool helpOutClicked = false;
  bool isMobileXClicked = false;
};

}  // namespace oska
