// Sets rich text in the game's fonts. The markup is <color=#rrggbb>, its short form <#rrggbbaa>,
// <size=N> and <b>, each with its closing tag; a tag left open holds to the end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/text_layout.h"

namespace oska {

class FontSet;

struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;                        // pixels from the pen rightwards to the first column
  int top = 0;                         // pixels from the baseline up to the top of the first row
  std::vector<std::uint8_t> coverage;  // width by height, top row first
};

class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path fontFolder);
  ~Typesetter();

  // `language` ("English", "Korean", "Chinese" or "Japanese") chooses the regional glyphs and the
  // line breaks. Lines wrap at `width`, which may be infinite. A character that no font has is
  // logged with a line that starts "Missing glyph". An empty text has no lines and no size. Font
  // files are opened as they are needed; one that cannot be read throws FatalError.
  TextLayout Layout(std::string_view markup, const TextStyle& style, float width,
                    std::string_view language);

  // Draws a PlacedGlyph at `pixelSize` pixels an em, with the pen `subpixelX` (0 to 1) to the right
  // of a pixel's edge. A glyph without ink has no width and no height.
  GlyphBitmap Rasterize(int face, std::uint32_t index, float pixelSize, float subpixelX);

 private:
  std::unique_ptr<FontSet> fonts_;
};

}  // namespace oska
