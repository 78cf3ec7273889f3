// Clicks when a press both begins and ends on it. It darkens while pressed and dims while disabled,
// with everything under its node.
#pragma once

#include <functional>

#include "platform/input/pointer_handlers.h"

namespace oska {

class Button : public PressHandler {
 public:
  Button(Node& node, std::function<void()> onClick)
      : PressHandler(node), onClick_(std::move(onClick)) {}

  // For a button that may be gone, or covered, by the time that the finger lifts.
  bool clicksOnPress = false;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnPress(Vec2 pointer) override;
  void OnRelease(bool isClick) override;

 private:
  void ShowRestingLook();

  std::function<void()> onClick_;
  bool interactable_ = true;
};

}  // namespace oska
