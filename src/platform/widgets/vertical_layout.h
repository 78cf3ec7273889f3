// Stacks a node's active children from its top down, and makes the node as tall as the stack.
#pragma once

#include <optional>

#include "platform/scene/node.h"

namespace oska {

// Asks for a height other than the one that a node's content would give it.
class LayoutElement : public Component {
 public:
  using Component::Component;

  std::optional<float> preferredHeight;
};

class VerticalLayout : public Component {
 public:
  VerticalLayout(Node& node, float spacing, float padding);

  // To be called when children have come, gone or changed their heights.
  void Rebuild();

  void Start() override { Rebuild(); }

 private:
  float spacing_;
  float padding_;
};

}  // namespace oska
