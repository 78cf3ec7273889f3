// The components that hear of the pointer. What the pointer hits is a graphic that catches it; the
// event then goes to the nearest handler on that node or above it.
#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/scene/component.h"

namespace oska {

// Takes a press and all that follows it. Positions are on the canvas.
class PressHandler : public Component {
 public:
  using Component::Component;

  virtual void OnPress(Vec2 /*pointer*/) {}
  virtual void OnMove(Vec2 /*pointer*/) {}
  // `isClick`: the pointer was let go over this handler, and no group forbids it.
  virtual void OnRelease(bool /*isClick*/) {}
  virtual void OnScroll(float /*notches*/) {}
};

// A press handler that is dragged. The drag begins with the press itself: there is no dead zone, so
// a part can be nudged by a single unit.
class DragHandler : public PressHandler {
 public:
  using PressHandler::PressHandler;

  virtual void OnBeginDrag(Vec2 pointer) = 0;
  virtual void OnDrag(Vec2 pointer) = 0;
  virtual void OnEndDrag() = 0;

  void OnPress(Vec2 pointer) final { OnBeginDrag(pointer); }
  void OnMove(Vec2 pointer) final { OnDrag(pointer); }
  void OnRelease(bool /*isClick*/) final { OnEndDrag(); }
};

class Hover : public Component {
 public:
  Hover(Node& node, std::function<void()> enter, std::function<void()> exit)
      : Component(node), onEnter(std::move(enter)), onExit(std::move(exit)) {}

  std::function<void()> onEnter;
  std::function<void()> onExit;
};

}  // namespace oska
