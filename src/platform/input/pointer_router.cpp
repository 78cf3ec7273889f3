/*
 * Finds the node under the pointer and passes the frame's input to the nearest handler on it or
 * above it. Dispatch makes one hit test, which serves hover, scroll, press and click alike. The
 * hovered and the pressed handler are kept as weak pointers between frames, so one that has gone
 * is skipped.
 */
#include "platform/input/pointer_router.h"

#include <utility>

#include "platform/scene/node.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/group.h"

namespace oska {
namespace {

template <class Handler>
std::shared_ptr<Handler> Nearest(const Node* node) {
  for (; node; node = node->parent()) {
    if (auto handler = node->Get<Handler>()) return handler;
  }
  return nullptr;
}

bool GroupsAllowClicks(const Node* node) {
  for (; node; node = node->parent()) {
    if (node->group() && !node->group()->interactable) return false;
  }
  return true;
}

}  // namespace

Node* HitTest(Node& root, Vec2 point) {
  if (!root.active || (root.group() && !root.group()->blocksPointer)) return nullptr;
  // Each level maps the point into its own space, so children receive it in their parent's
  // coordinates.
  const Vec2 local = root.ToParent().Inverse(point);
  const bool isInside = root.LocalRect().Contains(local);
  if (root.clips && !isInside) return nullptr;
  // The last child is drawn on top, so it is asked first; the node's own graphic lies beneath its
  // children and comes after them.
  for (std::size_t i = root.children().size(); i > 0; --i) {
    if (Node* hit = HitTest(*root.children()[i - 1], local)) return hit;
  }
  const Graphic* graphic = root.graphic();
  return isInside && graphic && graphic->enabled && graphic->catchesPointer ? &root : nullptr;
}

void PointerRouter::Dispatch(Node& root, const Input& input) {
  const Vec2 pointer = input.pointer();
  const bool isOnCanvas = input.isPointerPresent() && kCanvas.Contains(pointer);
  const Node* hit = isOnCanvas ? HitTest(root, pointer) : nullptr;
  const auto handler = Nearest<PressHandler>(hit);
  UpdateHover(hit);

  const bool hasMoved = std::exchange(lastPointer_, pointer) != pointer;
  // Goes out before the change below, so a dragged handler gets its last position before
  // OnRelease.
  if (const auto held = pressed_.lock(); held && hasMoved) held->OnMove(pointer);
  if (handler && input.scrolled() != 0) handler->OnScroll(input.scrolled());

  switch (input.pointerChange()) {
    case Input::Change::Pressed:
      Release(false);
      pressed_ = handler;
      if (handler) handler->OnPress(pointer);
      break;
    case Input::Change::Released:
      // With nothing hit and nothing held, both sides are null and equal, but Release then finds
      // no handler to call.
      Release(handler == pressed_.lock() && GroupsAllowClicks(hit));
      break;
    case Input::Change::Cancelled: Release(false); break;
    case Input::Change::None: break;
  }
}

void PointerRouter::UpdateHover(const Node* hit) {
  const auto entered = Nearest<Hover>(hit);
  const auto left = std::exchange(hovered_, entered).lock();
  if (entered == left) return;
  if (left) left->onExit();
  if (entered) entered->onEnter();
}

void PointerRouter::Release(bool isClick) {
  // pressed_ is emptied before the call, so one press brings at most one OnRelease.
  if (const auto held = std::exchange(pressed_, {}).lock()) held->OnRelease(isClick);
}

}  // namespace oska
