// What a graphic draws with: it takes shapes in the node's own units, and adds them to the frame's
// draw list placed, tinted and clipped.
#pragma once

#include <array>
#include <memory>

#include "platform/draw/draw_list.h"

namespace oska {

class Node;

class Painter {
 public:
  // Adds `root` and everything under it to `list`.
  static void Paint(const Node& root, DrawList& list);

  // A null sprite is a flat colour. The shades multiply the bottom and the top edge.
  void Picture(const Sprite* sprite, Rect area, Rect source = kWholeSprite,
               Color bottomShade = kWhite, Color topShade = kWhite) const;
  // The same on any four corners, counter-clockwise from the bottom left. It is never cut.
  void Warped(const Sprite* sprite, const std::array<Vec2, 4>& corners, Rect source = kWholeSprite,
              Color bottomShade = kWhite, Color topShade = kWhite) const;
  void Text(std::shared_ptr<const TextLayout> layout, Vec2 topLeft, int visibleCharacters) const;
  void Add(DrawCommand command) const { list_->push_back(std::move(command)); }

  Color color() const { return color_; }
  Rect OnCanvas(Rect area) const { return transform_(area); }

 private:
  explicit Painter(DrawList& list) : list_(&list) {}

  void Visit(const Node& node) const;

  DrawList* list_;
  Affine transform_;
  Color color_;
  Rect clip_ = kCanvas;
};

}  // namespace oska
