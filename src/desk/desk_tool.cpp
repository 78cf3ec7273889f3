/*
 * Gives the desk's tools their shared moves: a tool drops to its home from above, follows the
 * pointer by its Grip, and fades upward on closing. Start must have run first, since it stores the
 * home that DropIn returns to.
 */
#include "desk/desk_tool.h"

#include "core/touch_lock.h"

namespace oska {

DeskTool::DeskTool(Node& node, TopItemSlot slot) : Component(node), slot_(slot) {}

void DeskTool::Start() {
  originalPos = node().position.Get();
  CG.Hide();
}

void DeskTool::DropIn(float height, float seconds) {
  BringToFront();
  node().position.Set(originalPos + Vec2{0, height});
  node().MoveY(originalPos.y, seconds, Ease::OutBack);
  CG.alpha.To(1, seconds);
}

void DeskTool::Open() {
  DropIn(50, 0.5f);
  CG.TakeInput(true);
}

Routine DeskTool::RiseAway() {
  // Lets the pointer through to what lies beneath at once, while the tool still fades.
  CG.blocksPointer = false;
  node().MoveY(node().y() + 30, 0.25f, Ease::InCubic);
  CG.alpha.To(0, 0.2f);
  co_await Seconds(0.2f);
  CG.interactable = false;
  TopItemComp::me->TurnOnButton(slot_, false);
}

void DeskTool::Drag(Vec2 mPos, bool mIsBegin) {
  if (mIsBegin) BringToFront();
  node().position.Set(grip_.Follow(node(), mPos, mIsBegin));
}

void DeskTool::Resize(Node& part, bool big, bool isAnimated) {
  constexpr float bigScale = 1.5f;
  part.scale.To(big ? bigScale : 1, isAnimated ? 0.5f : 0, Ease::OutBack);
}

void DeskSheet::ChangeSize(bool b) {
  isMagnified = b;
  Resize(node(), b, false);
  ShowButtons();
}

Routine DeskSheet::ChangeSizeIE(bool b) {
  const TouchLock lock;
  isMagnified = b;
  MobileButtonsSmall->active = MobileButtonsBig->active = false;
  Resize(node(), b, true);
  // Slightly longer than the 0.5 seconds of the resize, so the buttons return at the final size.
  co_await Seconds(kResizeSeconds);
  ShowButtons();
}

void DeskSheet::ShowButtons() {
  MobileButtonsSmall->active = !isMagnified;
  MobileButtonsBig->active = isMagnified;
}

}  // namespace oska
