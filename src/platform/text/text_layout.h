// A text set in lines, in canvas units and so the same at every window size.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace oska {

enum class Font : std::uint8_t { Sans, Bold, Serif, Typewriter };
enum class Align : std::uint8_t { Left, Centre, Right };

struct TextStyle {
  Font font = Font::Sans;
  float size = 12;
  Align align = Align::Centre;
  float lineSpacing = 0;    // added to the distance between lines, in hundredths of the size
  float letterSpacing = 0;  // added after each character, in hundredths of the size
  bool isBalanced = false;  // lines as even as they can be; centred text always is
};

struct PlacedGlyph {
  int face = 0;  // the typesetter's number for the font file
  std::uint32_t index = 0;
  float size = 0;
  Vec2 pen;  // on the baseline, from the layout's top left corner (so y is negative)
  std::optional<Color> color;
  int character = 0;  // counted from 0, without markup
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  // The widest line by the height of all lines. Lines are aligned within this width, and capitals
  // stand in the middle of their line, so that one line centred in a box looks centred.
  Vec2 size;
  int lineCount = 0;
  int characterCount = 0;
};

}  // namespace oska
