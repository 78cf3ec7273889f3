// A small mark that shows while the screen is waiting for a tap anywhere. A finger has no pointer
// whose look could say so.
#pragma once

#include "core/cursor_control.h"

namespace oska {

// Fades the graphic on its own node.
class DialogueCue : public Component {
 public:
  using Component::Component;

  void Start() override { node().graphic()->Fade(0); }

  void Update() override {
    const bool isWaiting = Cursor().currentCursoeStatus == CursorStatus::Dialogue;
    if (std::exchange(wasWaiting_, isWaiting) == isWaiting) return;
    node().graphic()->Fade(isWaiting ? 1 : 0, 0.3f);
  }

 private:
  bool wasWaiting_ = false;
};

}  // namespace oska
