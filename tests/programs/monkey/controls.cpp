/*
 * Finds controls in the node tree, where a control is a node with a PressHandler. One direction
 * goes from a place through the hit test up to the control that owns it; the other goes from a
 * control to a place at which the hit test gives that same control back.
 */
#include "programs/monkey/controls.h"

#include "platform/input/pointer_router.h"
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"

namespace oska {
namespace {

// A finger cannot be aimed at a sliver.
constexpr float kAim = 4;

// The hit node may be a mere label or image inside a control, so the climb ends at the nearest
// handler, or at null past the root.
const Node* ControlAround(const Node* node) {
  while (node && !node->Get<PressHandler>()) node = node->parent();
  return node;
}

void Collect(const Node& node, std::vector<const Node*>& controls) {
  // Drops the whole subtree, whereas a control whose centre is off the canvas still has its
  // children visited.
  if (!node.active || (node.group() && !node.group()->blocksPointer)) return;
  if (node.Get<PressHandler>() && kCanvas.Contains(node.CanvasRect().Centre())) {
    controls.push_back(&node);
  }
  for (const auto& child : node.children()) Collect(*child, controls);
}

bool LooksUsable(const Node& control) {
  // One hidden or non-blocking ancestor is enough to rule the control out.
  for (const Node* node = &control; node; node = node->parent()) {
    const Group* group = node->group();
    if (!node->active || (group && (!group->blocksPointer || group->alpha.Get() == 0)))
      return false;
  }
  const auto button = control.Get<Button>();
  return !button || button->interactable();
}

}  // namespace

const Node* ControlAt(Node& root, Vec2 place) {
  return kCanvas.Contains(place) ? ControlAround(HitTest(root, place)) : nullptr;
}

std::string NameOfControlAt(Node& root, Vec2 place) {
  std::string name;
  for (const Node* node = ControlAt(root, place); node && node != &root; node = node->parent()) {
    // Climbing meets the names in reverse, so each goes in front. The root is left out, and no
    // control gives an empty string.
    name.insert(0, "/" + node->name());
  }
  return name;
}

std::vector<const Node*> ControlsOnScreen(const Node& root) {
  std::vector<const Node*> controls;
  Collect(root, controls);
  return controls;
}

std::optional<Vec2> PlaceToTouch(Node& root, const Node& control) {
  if (!LooksUsable(control)) return std::nullopt;
  const Node* wanted = ControlAround(&control);
  const Rect area = control.CanvasRect();
  if (ControlAt(root, area.Centre()) == wanted) return area.Centre();
  // Tries points 4 units apart, starting 2 inside the edge: an area of 10 by 6 at the origin is
  // probed at (2, 2) and (6, 2).
  for (Vec2 place{0, area.min.y + kAim / 2}; place.y < area.max.y; place.y += kAim) {
    for (place.x = area.min.x + kAim / 2; place.x < area.max.x; place.x += kAim) {
      if (ControlAt(root, place) == wanted) return place;
    }
  }
  return std::nullopt;
}

}  // namespace oska
