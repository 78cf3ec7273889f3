/*
 * Walks down from y 0, which the pivot makes the node's top edge, and turns the depth reached into
 * the node's height.
 */
#include "platform/widgets/vertical_layout.h"

namespace oska {
namespace {

Vec2 WantedSize(const Node& node) {
  const Vec2 own = node.size.Get();
  const auto element = node.Get<LayoutElement>();
  return {own.x, element ? element->preferredHeight.value_or(own.y) : own.y};
}

}  // namespace

VerticalLayout::VerticalLayout(Node& node, float spacing, float padding)
    : Component(node), spacing_(spacing), padding_(padding) {
  node.pivot.y = 1;
}

void VerticalLayout::Rebuild() {
  float depth = padding_;
  float gap = 0;
  for (const auto& child : node().children()) {
    if (!child->active) continue;
    child->size.Set(WantedSize(*child));
    // Allows for the child's own pivot: at depth 6, a centred child 20 high goes to -16.
    child->SetY(-(depth + gap) - child->LocalRect().max.y);
    depth += gap + child->size.Get().y;
    gap = spacing_;
  }
  node().size.Set({node().size.Get().x, depth + padding_});
}

}  // namespace oska
