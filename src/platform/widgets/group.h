// Fades a node with everything under it, and decides whether the pointer reaches any of it.
#pragma once

#include "platform/motion/tweened.h"
#include "platform/scene/node.h"

namespace oska {

class Group : public Component {
 public:
  using Component::Component;

  Tweened<float> alpha{1};
  bool blocksPointer = true;  // false: the pointer passes through to what lies behind
  bool interactable = true;   // false: buttons still catch the pointer, but do not click

  void TakeInput(bool takes) { blocksPointer = interactable = takes; }

  void SetShown(bool shown) {
    alpha.Set(shown ? 1 : 0);
    TakeInput(shown);
  }
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
};

}  // namespace oska
