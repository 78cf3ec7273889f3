// A row of equally wide children, which the player reorders by dragging one along it. The others
// close up and make room under the finger. Their order is their sibling order, from the left.
#pragma once

#include <functional>

#include "platform/input/pointer_handlers.h"

namespace oska {

class ReorderableList : public DragHandler {
 public:
  ReorderableList(Node& node, float pitch);

  std::function<void(Node& item)> onGrabbed;
  std::function<void(Node& item)> onDropped;

  float PlaceX(int place) const;
  // Puts an item at that place at once.
  void Move(Node& item, int place);

  void Start() override { Arrange(0); }
  void OnBeginDrag(Vec2 pointer) override;
  void OnDrag(Vec2 pointer) override;
  void OnEndDrag() override;

 private:
  int Count() const;
  int PlaceAt(float x) const;
  void Arrange(float seconds);

  float pitch_;
  Node* held_ = nullptr;  // the last child while it is held, so that it is drawn on top
  int gap_ = 0;           // the place kept free for it
  float grab_ = 0;
};

}  // namespace oska
