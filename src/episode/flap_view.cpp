/*
 * Draws a card at rest as whole pictures, and a card in motion as halves warped about the hinge.
 * Bring swaps in the new symbol and keeps the old one as leaving_; while `fall` is below 1 Draw
 * shows both, and afterwards only the new one.
 */
#include "episode/flap_view.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/draw/painter.h"

namespace oska {

void FlapView::Bring(FlapSymbol symbol, Color symbolInk) {
  // The old ink is read before the next line overwrites it, so the leaving symbol keeps the colour
  // it had, even in mid-tween.
  leaving_ = {std::exchange(symbol_, symbol), ink.Get()};
  ink.Set(symbolInk);
}

void FlapView::Draw(const Painter& painter) const {
  const auto whole = [&painter](const Sprite* sprite, Color shade) {
    if (sprite) painter.Picture(sprite, Rect::Around({}, sprite->size), kWholeSprite, shade, shade);
  };
  if (fall < 1) {
    DrawFalling(painter, {symbol_, ink.Get()});
  } else {
    whole(art_->card, kWhite);
    whole(art_->faces[symbol_], ink.Get());
  }
  whole(art_->hinge, kWhite);
}

void FlapView::DrawFalling(const Painter& painter, Face arriving) const {
  // At fall 0.5 the angle is 90 degrees: reach is about 0, the flap stands edge-on, and its face
  // changes.
  const float angle = fall * std::numbers::pi_v<float>;
  const float lean = std::sin(angle);
  const float reach = std::cos(angle);
  // The card behind comes out of the flap's shadow, and the one below goes into it.
  const float uncovered = Lerp(0.45f, 1.0f, fall);
  // The two still halves are drawn first, so that the flap covers them.
  DrawLeaf(painter, arriving, {1, 1, uncovered * (1 - 0.3f * lean), uncovered});
  DrawLeaf(painter, leaving_, {-1, 1, 1 - 0.6f * fall, 1 - 0.35f * fall});
  // The lamp is above: the flap darkens as its front tips away, and its back arrives lit.
  const float light = reach > 0 ? 1 - 0.6f * lean : 1;
  DrawLeaf(painter, reach > 0 ? leaving_ : arriving, {reach, 1 + 0.09f * lean, light, light});
}

void FlapView::DrawLeaf(const Painter& painter, Face face, Leaf leaf) const {
  const auto half = [&](const Sprite* sprite, Color shade) {
    if (!sprite) return;
    const float hingeX = sprite->size.x / 2;
    const Vec2 edge{hingeX * leaf.widening, sprite->size.y / 2 * leaf.reach};
    const Color atHinge = shade.Shaded(leaf.hingeLight);
    const Color atEdge = shade.Shaded(leaf.edgeLight);
    // Corners start from the lower edge in both cases, so for a bottom half the free edge and its
    // light come first.
    if (leaf.reach > 0) {
      painter.Warped(sprite, {{{-hingeX, 0}, {hingeX, 0}, edge, {-edge.x, edge.y}}},
                     {{0, 0.5f}, {1, 1}}, atHinge, atEdge);
    } else {
      painter.Warped(sprite, {{{-edge.x, edge.y}, edge, {hingeX, 0}, {-hingeX, 0}}},
                     {{0, 0}, {1, 0.5f}}, atEdge, atHinge);
    }
  };
  half(art_->card, kWhite);
  half(art_->faces[face.symbol], face.ink);
}

}  // namespace oska
