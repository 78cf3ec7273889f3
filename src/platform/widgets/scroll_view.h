// A window on a taller list, which a finger drags and flings and a mouse wheel turns.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/widgets/image.h"
#include "platform/widgets/vertical_layout.h"

namespace oska {

class ScrollView : public DragHandler {
 public:
  // Makes its node the window; `spacing` and `padding` are those of the list inside.
  ScrollView(Node& node, float spacing, float padding);

  Node& content() const { return content_; }
  // The thin bar at the right edge that shows how far the list has been scrolled.
  Image& thumb() const { return thumb_; }

  // Both lay the list out first.
  void ScrollToTop();
  void ScrollToBottom();

  void Update() override;
  void OnBeginDrag(Vec2 pointer) override;
  void OnDrag(Vec2 pointer) override;
  void OnEndDrag() override { isHeld_ = false; }
  void OnScroll(float notches) override;

 private:
  float Range() const;
  void ScrollTo(float offset);

  Node& content_;
  VerticalLayout& layout_;
  Image& thumb_;
  float offset_ = 0;  // how much of the list lies above the window
  float lastOffset_ = 0;
  float velocity_ = 0;
  float grab_ = 0;
  bool isHeld_ = false;
};

}  // namespace oska
