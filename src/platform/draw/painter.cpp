/*
 * Walks the node tree depth first and turns it into one frame's draw commands, a node's own
 * graphic before its children. Each level works on its own copy of the painter, so colour,
 * transform and clip pass down but not sideways, while all the copies append to the same list.
 */
#include "platform/draw/painter.h"

#include "platform/scene/node.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/graphic.h"
#include "platform/widgets/group.h"

namespace oska {
namespace {

constexpr float kInvisible = 1.0f / 512;

std::array<Vec2, 4> Corners(const Rect& r) {
  return {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}};
}

// The point that lies in `to` as `point` lies in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  return {Lerp(to.min.x, to.max.x, (point.x - from.min.x) / from.Size().x),
          Lerp(to.min.y, to.max.y, (point.y - from.min.y) / from.Size().y)};
}

}  // namespace

void Painter::Paint(const Node& root, DrawList& list) { Painter(list).Visit(root); }

void Painter::Visit(const Node& node) const {
  if (!node.active) return;
  Painter inner = *this;
  inner.color_ = color_ * node.tint.Get();
  if (node.group()) inner.color_.a *= node.group()->alpha.Get();
  // Alpha multiplies down the tree, so a node this faint takes its whole subtree with it.
  if (inner.color_.a < kInvisible) return;
  inner.transform_ = transform_ * node.ToParent();
  // Needs the transform set just above, as OnCanvas maps through it.
  if (node.clips) inner.clip_ = clip_.Intersection(inner.OnCanvas(node.LocalRect()));
  if (inner.clip_.IsEmpty()) return;

  if (const Graphic* graphic = node.graphic(); graphic && graphic->enabled) {
    // A separate copy, so that the graphic's own colour does not tint the children, which are
    // visited even when the graphic is too faint to draw.
    Painter own = inner;
    own.color_ = inner.color_ * graphic->DrawnColor();
    if (own.color_.a >= kInvisible) graphic->Draw(own);
  }
  for (const auto& child : node.children()) inner.Visit(*child);
}

void Painter::Picture(const Sprite* sprite, Rect area, Rect source, Color bottomShade,
                      Color topShade) const {
  const Rect whole = OnCanvas(area);
  const Rect shown = whole.Intersection(clip_);
  if (shown.IsEmpty()) return;
  // For a turned or mirrored picture `whole` is only the box around it, and the corners of a cut
  // box would lose the turn, so it goes on uncut.
  if (transform_.xAxis.y != 0 || transform_.xAxis.x < 0) {
    Warped(sprite, Corners(area), source, bottomShade, topShade);
    return;
  }
  // The source shrinks in proportion: an area from 0 to 100 cut to start at 25 reads a full source
  // from 0.25.
  if (shown != whole) source = {Remap(shown.min, whole, source), Remap(shown.max, whole, source)};
  Add(Quad{sprite, source, Corners(shown), color_ * bottomShade, color_ * topShade});
}

void Painter::Warped(const Sprite* sprite, const std::array<Vec2, 4>& corners, Rect source,
                     Color bottomShade, Color topShade) const {
  Quad quad{sprite, source, corners, color_ * bottomShade, color_ * topShade};
  for (Vec2& corner : quad.corners) corner = transform_(corner);
  const auto [left, right] = std::ranges::minmax(quad.corners, {}, &Vec2::x);
  const auto [bottom, top] = std::ranges::minmax(quad.corners, {}, &Vec2::y);
  if (!Rect{{left.x, bottom.y}, {right.x, top.y}}.Intersection(clip_).IsEmpty()) Add(quad);
}

void Painter::Text(std::shared_ptr<const TextLayout> layout, Vec2 topLeft,
                   int visibleCharacters) const {
  const Vec2 size = layout->size;
  const Rect area{topLeft - Vec2{0, size.y}, topLeft + Vec2{size.x, 0}};
  if (OnCanvas(area).Intersection(clip_).IsEmpty()) return;
  // The text is not cut here: the clip travels with the run. The length of the x axis is the
  // scale.
  Add(TextRun{std::move(layout), transform_(topLeft), Distance({}, transform_.xAxis), color_,
              visibleCharacters, clip_});
}

}  // namespace oska
