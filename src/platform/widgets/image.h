// A picture stretched over its node's rectangle; without a sprite, a flat colour.
#pragma once

#include "platform/draw/sprite.h"
#include "platform/widgets/graphic.h"

namespace oska {

class Image : public Graphic {
 public:
  explicit Image(Node& node, const Sprite* picture = nullptr) : Graphic(node), sprite(picture) {}

  const Sprite* sprite;
  float border = 0;  // nine-slice: this many units at each edge keep their size

  void Draw(const Painter& painter) const override;
};

}  // namespace oska
