// Turns glyphs into patches of the atlas, rasterised at the size that they have on the screen.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/sdl/draw/atlas.h"
#include "platform/text/text_layout.h"

namespace oska {

class Typesetter;

struct GlyphPatch {
  Rect area;  // in pixels; empty for a glyph without ink
  Rect texels;
};

class GlyphCache {
 public:
  explicit GlyphCache(Atlas& atlas) : atlas_(atlas) {}

  // Texel for pixel: the baseline is moved to a pixel's edge, the pen to a quarter of a pixel.
  GlyphPatch Sharp(const PlacedGlyph& glyph, float pixelSize, Vec2 pen, Typesetter& typesetter);
  // For text that is growing or shrinking: stretched from one of a few sizes to the octave, which
  // neither trembles nor floods the atlas.
  GlyphPatch Stretched(const PlacedGlyph& glyph, float pixelSize, Vec2 pen, Typesetter& typesetter);

  void Clear() { glyphs_.clear(); }

 private:
  // Its area is counted from the pen.
  const GlyphPatch& Find(const PlacedGlyph& glyph, float pixelSize, int subpixel,
                         Typesetter& typesetter);

  Atlas& atlas_;
  std::unordered_map<std::uint64_t, GlyphPatch> glyphs_;
};

}  // namespace oska
