// Turns the characters of a paragraph into kerned glyphs on one endless line.
#pragma once

#include <span>
#include <vector>

#include "platform/text/font_set.h"
#include "platform/text/markup.h"

namespace oska {

struct ShapedParagraph {
  std::span<const StyledCharacter> text;
  // In reading order, without the spaces. Pens and characters count from the paragraph's start.
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> edges;  // where each character begins, and then where the last one ends
  float letterGap = 0;

  // The width of the characters from `begin` up to `end`, without the blanks that end them.
  float Width(int begin, int end) const;
};

// `letterGap` is added after each character, in canvas units.
ShapedParagraph Shape(std::span<const StyledCharacter> text, float letterGap,
                      const Typography& typography, FontSet& fonts);

}  // namespace oska
