/*
 * Rounds a glyph's size and pen to a limited set of values, so that one rasterised bitmap serves
 * many placements. Sharp and Stretched choose the rounding, Find looks the glyph up or rasterises
 * it, and Placed moves the result to the pen. The entries point into the atlas, so both must be
 * cleared together.
 */
#include "platform/sdl/draw/glyph_cache.h"

#include "platform/text/typesetter.h"

namespace oska {
namespace {

constexpr int kSubpixels = 4;
constexpr float kSizesPerPixel = 8;
constexpr float kStretchedSizesPerOctave = 4;
constexpr float kSmallestStretchedSize = 8;
// Beyond this, a pen moved by half a pixel is not seen, and more copies cost much of the atlas.
constexpr float kLargestSubpixelSize = 48;

// One clear pixel lets the ink's edge fade when stretched; the other is the atlas's border.
constexpr int kMargin = 2;

Bitmap WhiteInk(const GlyphBitmap& glyph) {
  Bitmap bitmap({glyph.width + 2 * kMargin, glyph.height + 2 * kMargin});
  auto coverage = glyph.coverage.begin();
  for (int y = 0; y < glyph.height; ++y) {
    Pixel* out = bitmap.Row(y + kMargin) + kMargin;
    // The multiplication copies the coverage into all four channels: 0x80 becomes 0x80808080.
    for (int x = 0; x < glyph.width; ++x) out[x] = *coverage++ * Pixel{0x01010101};
  }
  return bitmap;
}

GlyphPatch Placed(const GlyphPatch& glyph, Vec2 pen, float scale) {
  return {{pen + glyph.area.min * scale, pen + glyph.area.max * scale}, glyph.texels};
}

}  // namespace

GlyphPatch GlyphCache::Sharp(const PlacedGlyph& glyph, float pixelSize, Vec2 pen,
                             Typesetter& typesetter) {
  const float steps = pixelSize > kLargestSubpixelSize ? 1 : kSubpixels;
  const float x = std::round(pen.x * steps) / steps;
  const Vec2 corner{std::floor(x), std::round(pen.y)};
  // A pen at 10.3 rounds to 10.25, which gives corner 10 and subpixel 1. Above the largest
  // subpixel size x is whole, and this is 0.
  const int subpixel = static_cast<int>((x - corner.x) * kSubpixels);
  return Placed(Find(glyph, pixelSize, subpixel, typesetter), corner, 1);
}

GlyphPatch GlyphCache::Stretched(const PlacedGlyph& glyph, float pixelSize, Vec2 pen,
                                 Typesetter& typesetter) {
  const float octaves = std::log2(std::max(pixelSize, kSmallestStretchedSize));
  // Rounding up means that glyphs are shrunk, not enlarged: size 20 takes the bitmap of about 22.6
  // at a scale of 0.88.
  const float size =
      std::exp2(std::ceil(octaves * kStretchedSizesPerOctave) / kStretchedSizesPerOctave);
  return Placed(Find(glyph, size, 0, typesetter), pen, pixelSize / size);
}

const GlyphPatch& GlyphCache::Find(const PlacedGlyph& glyph, float pixelSize, int subpixel,
                                   Typesetter& typesetter) {
  const auto size = static_cast<std::uint16_t>(std::lround(pixelSize * kSizesPerPixel));
  // The index fills the upper 32 bits, the size the next 16, and face and subpixel share the
  // lowest 16. Fields that outgrew their bits would mix up glyphs.
  const std::uint64_t key = std::uint64_t{glyph.index} << 32 | std::uint64_t{size} << 16 |
                            static_cast<std::uint64_t>(glyph.face * kSubpixels + subpixel);
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  GlyphPatch& patch = entry->second;
  // The entry exists before rasterising, so a glyph without ink, or one that the full atlas turned
  // away, stays an empty patch and is not tried again until Clear.
  if (!isNew || size == 0) return patch;

  const GlyphBitmap ink =
      typesetter.Rasterize(glyph.face, glyph.index, static_cast<float>(size) / kSizesPerPixel,
                           static_cast<float>(subpixel) / kSubpixels);
  if (ink.coverage.empty()) return patch;
  if (const std::optional<Rect> texels = atlas_.Add(WhiteInk(ink))) {
    // Of the margin of 2, Add takes 1 off as border, so the texels begin one pixel outside the
    // ink. The top is negated because it counts upwards while pixels count downwards.
    const Vec2 min{static_cast<float>(ink.left - 1), static_cast<float>(-ink.top - 1)};
    patch = {{min, min + texels->Size()}, *texels};
  }
  return patch;
}

}  // namespace oska
