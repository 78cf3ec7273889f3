/*
 * Lifts one child out of the row while it is dragged and slides the others aside to show where it
 * would land. Lifting moves the child to the end of its siblings, which loses its old index, so
 * `gap_` alone holds its place until OnEndDrag writes it back. Arrange reads `held_` and `gap_`,
 * so both must be up to date before it runs.
 */
#include "platform/widgets/reorderable_list.h"

#include <cmath>
#include <utility>

#include "platform/widgets/graphic.h"

namespace oska {
namespace {

constexpr float kSlideSeconds = 0.12f;
constexpr float kLift = 6;  // so that the item peeps out above the finger

}  // namespace

ReorderableList::ReorderableList(Node& node, float pitch) : DragHandler(node), pitch_(pitch) {
  node.Add<HitArea>();
}

float ReorderableList::PlaceX(int place) const {
  return node().LocalRect().min.x + (static_cast<float>(place) + 0.5f) * pitch_;
}

void ReorderableList::Move(Node& item, int place) {
  // A drag under way ends first, onDropped included; otherwise Arrange would skip the held item.
  OnEndDrag();
  item.SetSiblingIndex(place);
  Arrange(0);
}

void ReorderableList::OnBeginDrag(Vec2 pointer) {
  const float x = node().ToCanvas().Inverse(pointer).x;
  gap_ = PlaceAt(x);
  // Keeps the item's centre at the same distance from the finger, so that it doesn't jump sideways
  // when grabbed.
  grab_ = PlaceX(gap_) - x;
  held_ = node().children()[static_cast<std::size_t>(gap_)].get();
  held_->BringToFront();
  OnDrag(pointer);
  if (onGrabbed) onGrabbed(*held_);
}

void ReorderableList::OnDrag(Vec2 pointer) {
  if (!held_) return;
  const float wanted = node().ToCanvas().Inverse(pointer).x + grab_;
  const float x = std::clamp(wanted, PlaceX(0), PlaceX(Count() - 1));
  held_->position.Set({x, kLift});
  const int place = PlaceAt(x);
  if (std::exchange(gap_, place) != place) Arrange(kSlideSeconds);
}

void ReorderableList::OnEndDrag() {
  Node* item = std::exchange(held_, nullptr);
  if (!item) return;
  item->SetSiblingIndex(gap_);
  Arrange(kSlideSeconds);
  if (onDropped) onDropped(*item);
}

int ReorderableList::Count() const { return static_cast<int>(node().children().size()); }

int ReorderableList::PlaceAt(float x) const {
  return std::clamp(static_cast<int>(std::lround((x - PlaceX(0)) / pitch_)), 0, Count() - 1);
}

void ReorderableList::Arrange(float seconds) {
  int place = 0;
  for (const auto& item : node().children()) {
    if (item.get() == held_) continue;
    // With `gap_` at 1, three other items take places 0, 2 and 3.
    if (held_ && place == gap_) ++place;
    item->position.To({PlaceX(place++), 0}, seconds, Ease::OutQuad);
  }
}

}  // namespace oska
