/*
 * Draws a node's picture either stretched whole or as a nine-slice, for which the node's rectangle
 * and the sprite are cut alike and matching cells are paired.
 */
#include "platform/widgets/image.h"

#include "platform/draw/painter.h"

namespace oska {
namespace {

// The four lines that cut a rectangle into nine, as points along its diagonal.
std::array<Vec2, 4> Cuts(const Rect& rect, Vec2 inset) {
  return {rect.min, rect.min + inset, rect.max - inset, rect.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, std::size_t column, std::size_t row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void Image::Draw(const Painter& painter) const {
  const Rect area = node().LocalRect();
  if (!sprite || border == 0) {
    painter.Picture(sprite, area);
    return;
  }
  // Half of each side is the limit, or the cuts would cross: a border of 20 in an area 30 wide
  // becomes 15.
  const float inset = std::min({border, area.Size().x / 2, area.Size().y / 2});
  const auto areaCuts = Cuts(area, {inset, inset});
  // These cuts are fractions of the sprite and use the full border: 16 of 64 is 0.25. When the
  // inset is limited, corners therefore shrink instead of being cropped.
  const auto sourceCuts = Cuts(kWholeSprite, {border / sprite->size.x, border / sprite->size.y});
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      painter.Picture(sprite, Slice(areaCuts, column, row), Slice(sourceCuts, column, row));
    }
  }
}

}  // namespace oska
