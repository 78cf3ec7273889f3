// What the tools that lie on the desk do alike: drop in, follow a drag, rise away, and magnify.
#pragma once

#include "core/cursor_control.h"
#include "desk/top_item_comp.h"
#include "platform/widgets/group.h"

namespace oska {

// Keeps a part at the distance from the pointer at which it was picked up.
class Grip {
 public:
  // Where the part belongs now.
  Vec2 Follow(const Node& part, Vec2 mPos, bool mIsBegin) {
    if (mIsBegin) offset_ = part.position.Get() - mPos;
    return mPos + offset_;
  }

 private:
  Vec2 offset_;
};

// Its own node is the tool's panel; the tools share one parent, and the last one used lies on top.
class DeskTool : public Component, public HoverHandlers {
 public:
  DeskTool(Node& node, TopItemSlot slot);

  Group& CG = node().Add<Group>();

  void Start() override;

 protected:
  static constexpr float kResizeSeconds = 0.55f;

  // Fades in at its home, coming from `height` units above.
  void DropIn(float height, float seconds);
  // The same as most tools do it, taking input at once.
  void Open();
  // Ends by handing the tool's button back to the bar.
  Routine RiseAway();
  // There are no bounds: the next opening brings a tool home.
  void Drag(Vec2 mPos, bool mIsBegin);
  virtual void BringToFront() { node().BringToFront(); }

  static void Resize(Node& part, bool big, bool isAnimated);

  Vec2 originalPos;

 private:
  TopItemSlot slot_;
  Grip grip_;
};

// A sheet of paper that magnifies as a whole, with a set of buttons for each size.
class DeskSheet : public DeskTool {
 public:
  using DeskTool::DeskTool;

  Node* MobileButtonsSmall = nullptr;
  Node* MobileButtonsBig = nullptr;
  bool isMagnified = false;

 protected:
  void ChangeSize(bool b);
  // Input is locked, and neither set of buttons shows, until the size has changed.
  Routine ChangeSizeIE(bool b);

 private:
  void ShowButtons();
};

}  // namespace oska
