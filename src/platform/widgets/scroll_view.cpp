/*
 * Slides a list behind a window that clips it. Drags, wheel turns and flings all end in ScrollTo,
 * which keeps the offset within Range and moves the list and its thumb together. While the list is
 * held, Update measures its speed from the offset's change between frames; after release it spends
 * that speed.
 */
#include "platform/widgets/scroll_view.h"

#include <cmath>

namespace oska {
namespace {

constexpr float kUnitsPerNotch = 24;
constexpr float kSpeedLeftAfterASecond = 0.08f;
constexpr float kRestingSpeed = 2;
constexpr float kThumbWidth = 1.5f;

}  // namespace

ScrollView::ScrollView(Node& node, float spacing, float padding)
    : DragHandler(node),
      content_(node.AddChild("Content", {}, {node.size.Get().x, 0})),
      layout_(content_.Add<VerticalLayout>(spacing, padding)),
      thumb_(node.AddChild("Thumb").Add<Image>()) {
  node.Add<HitArea>();
  node.clips = true;
}

void ScrollView::ScrollToTop() {
  layout_.Rebuild();
  velocity_ = 0;
  ScrollTo(0);
}

void ScrollView::ScrollToBottom() {
  // Range depends on the height that Rebuild sets, so the list must be laid out before it is read.
  ScrollToTop();
  ScrollTo(Range());
}

void ScrollView::Update() {
  const float delta = Clock::Delta();
  if (!isHeld_) {
    // The power makes the slowing independent of the frame rate: half a second leaves about 0.28
    // of the speed.
    velocity_ *= std::pow(kSpeedLeftAfterASecond, delta);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    ScrollTo(offset_ + velocity_ * delta);
  } else if (delta > 0) {
    velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / delta, 0.5f);
  }
  lastOffset_ = offset_;
}

void ScrollView::OnBeginDrag(Vec2 pointer) {
  isHeld_ = true;
  velocity_ = 0;
  grab_ = offset_ - pointer.y;
}

void ScrollView::OnDrag(Vec2 pointer) { ScrollTo(pointer.y + grab_); }

void ScrollView::OnScroll(float notches) {
  velocity_ = 0;
  ScrollTo(offset_ - notches * kUnitsPerNotch);
}

float ScrollView::Range() const {
  return std::max(0.0f, content_.size.Get().y - node().size.Get().y);
}

void ScrollView::ScrollTo(float offset) {
  const Rect window = node().LocalRect();
  offset_ = std::clamp(offset, 0.0f, Range());
  content_.position.Set({window.Centre().x, window.max.y + offset_});

  thumb_.enabled = Range() > 0;
  if (!thumb_.enabled) return;
  // A window of 100 on a list of 400 gives a thumb 25 long; at the full offset of 300 its top is
  // 75 down, so it ends at the window's bottom.
  const float shrink = window.Size().y / content_.size.Get().y;
  const float length = window.Size().y * shrink;
  thumb_.node().size.Set({kThumbWidth, length});
  thumb_.node().position.Set(window.max - Vec2{kThumbWidth / 2, offset_ * shrink + length / 2});
}

}  // namespace oska
