// Finds what lies under the pointer, and turns the frame's input into hovers, presses and drags.
#pragma once

#include <memory>

#include "platform/input/input.h"
#include "platform/input/pointer_handlers.h"

namespace oska {

// The frontmost node whose graphic catches the pointer at that point of the canvas, or null.
// Being invisible does not stop a thing from catching it; its flags and its groups' do.
Node* HitTest(Node& root, Vec2 point);

class PointerRouter {
 public:
  void Dispatch(Node& root, const Input& input);

 private:
  void UpdateHover(const Node* hit);
  void Release(bool isClick);

  std::weak_ptr<Hover> hovered_;
  std::weak_ptr<PressHandler> pressed_;
  Vec2 lastPointer_;
};

}  // namespace oska
