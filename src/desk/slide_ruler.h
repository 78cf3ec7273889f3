// A slide ruler: a strip of plain letters that slides in whole steps under a row of tiles. It is
// the player's scratch work, and nothing in the game reads it. RulerControl is the one on the desk.
#pragma once

#include "desk/desk_tool.h"

namespace oska {

class SlideRuler : public DeskTool {
 public:
  static constexpr int kMostSteps = 25;

  const float spaceOfParts;    // one letter
  Node* MovingPart = nullptr;  // the strip; at home its x is 0
  Node* MovingPartShadow = nullptr;
  // The letter hint.
  Node* TutoGO = nullptr;
  Image* AlphabetImage = nullptr;

  bool rulerIsOn = false;
  int indicatorNum = 0;  // steps to the right

  void OpenRuler();
  void CloseRuler();

  void MoveInnerBox(Vec2 mPos, bool mIsBegin);
  virtual void MovingInnerBoxEnded() { Indicator().HideIndicator(); }
  void MoveRulerBox(Vec2 mPos, bool mIsBegin) { Drag(mPos, mIsBegin); }

  void CloseRulerClicked();
  void RulerResetClicked();
  void HelpButtonClicked();

  // The tutorial's shift by two, and its undoing.
  void TuTorialMoveInnerBox(float t) { SlideStrip(-2 * spaceOfParts, t); }
  void TutorialReset(float t);

  // Raises the hint's letter; 0 puts it back.
  void MoveAlphabet(float mY) const;
  void HideTutoAni();

  void Start() override;

 protected:
  SlideRuler(Node& node, float step) : DeskTool(node, TopItemSlot::Slide), spaceOfParts(step) {}

  // Where the shift is shown during a drag.
  virtual ShiftIndicator& Indicator() = 0;

 private:
  void Reset(float seconds);
  void SlideStrip(float x, float seconds) const;
  void MeetFirstTime();
  Routine HelpShowIE();

  Grip stripGrip_;
  Vec2 originalAlphabetPos;
  bool tutorialDone = false;
};

}  // namespace oska
