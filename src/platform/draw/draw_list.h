// What one frame shows, back to front, in canvas units. The scene tree writes it, a back end draws
// it, and two equal lists are the same picture: the second need not be drawn.
#pragma once

#include <array>
#include <memory>
#include <variant>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace oska {

class Film;
struct Sprite;
struct TextLayout;

// The whole of a picture, in the fractions that `Quad::source` uses: (0, 0) is its bottom left.
inline constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

// A part of a picture, or a flat colour when there is no sprite. Already clipped.
struct Quad {
  const Sprite* sprite = nullptr;
  Rect source = kWholeSprite;
  std::array<Vec2, 4> corners;  // bottom left, bottom right, top right, top left
  Color bottom;
  Color top;

  friend bool operator==(const Quad&, const Quad&) = default;
};

// Text is moved and scaled, never turned.
struct TextRun {
  std::shared_ptr<const TextLayout> layout;
  Vec2 topLeft;
  float scale = 1;
  Color color;  // a glyph with a colour of its own takes only the alpha
  int visibleCharacters = 0;
  Rect clip;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Lays a blurred and tinted copy of everything so far over it, with the tint's alpha.
struct BlurPass {
  Color tint;

  friend bool operator==(const BlurPass&, const BlurPass&) = default;
};

// Shows a rectangle as it was before the frame's blur. Without a blur it does nothing.
struct SharpWindow {
  Rect area;

  friend bool operator==(const SharpWindow&, const SharpWindow&) = default;
};

// A film's current picture, over the whole canvas.
struct FilmFrame {
  std::shared_ptr<Film> film;
  int frameNumber = 0;

  friend bool operator==(const FilmFrame&, const FilmFrame&) = default;
};

using DrawCommand = std::variant<Quad, TextRun, BlurPass, SharpWindow, FilmFrame>;
using DrawList = std::vector<DrawCommand>;

}  // namespace oska
