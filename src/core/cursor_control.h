// The pointer's status, its place on the canvas, and the click that most buttons share.
//
// No pointer is drawn: the status is only state. The plugs judge a tap by it, and a sequence puts
// it on hold with NoShow until it lets go again.
#pragma once

#include <string>

#include "core/hook.h"
#include "platform/media/audio_source.h"
#include "platform/widgets/label.h"

namespace oska {

// A label that shows by how many steps a ruler's strip has been moved.
class ShiftIndicator {
 public:
  Label* IndicatorText = nullptr;

  // Steps to the right count as minus, and steps to the left as plus.
  void ShowIndicator(int n);
  void HideIndicator();
  void ResetIndicator() { IndicatorText->SetText("0"); }

 protected:
  void StartIndicator();

 private:
  bool indicatorOn = false;
};

class CursorControl : public Component, public Singleton<CursorControl>, public ShiftIndicator {
 public:
  using Component::Component;

  enum class CursorStatus : int {
    Idle,
    NoClick,
    Clickable,
    Dialogue,
    NoShow,
    Move,
    MoveLR,
    MoveUD,
    Up,
    Down,
  };

  static constexpr Clip ButtonSound = "sounds/click";

  CursorStatus currentCursoeStatus = CursorStatus::NoShow;
  Vec2 mousePos;
  // For a scene in which holding the status also holds off the pointer.
  Hook<void(bool isHeld)> Curtain;

  // Ignored while the status is NoShow, which only the two calls below release.
  void ChangeCursorStatus(CursorStatus mStatus);
  void ShowIdleCursorAgain() { Release(CursorStatus::Idle); }
  void ShowDialogueCursorAgain() { Release(CursorStatus::Dialogue); }

  void ButtonSoundPlay();

  void Start() override;
  void Update() override;

 private:
  void Release(CursorStatus status);

  AudioSource& BoxAudioSource = node().Add<AudioSource>();
};

using CursorStatus = CursorControl::CursorStatus;

inline CursorControl& Cursor() { return *CursorControl::me; }
inline void HoldCursor() { Cursor().ChangeCursorStatus(CursorStatus::NoShow); }

// True, and with the shared click, if input is free: how most buttons' handlers begin.
bool AcceptClick();

// The hover handlers that most components offer their scene. One that differs declares its own.
struct HoverHandlers {
  static void OnButton() { Cursor().ChangeCursorStatus(CursorStatus::Clickable); }
  static void OffButton() { Cursor().ChangeCursorStatus(CursorStatus::Idle); }
  static void OnMovingPart() { Cursor().ChangeCursorStatus(CursorStatus::Move); }
};

// The same for a screen that is waiting for a tap anywhere.
struct DialogueHoverHandlers : HoverHandlers {
  static void OffButton() { Cursor().ChangeCursorStatus(CursorStatus::Dialogue); }
};

}  // namespace oska
