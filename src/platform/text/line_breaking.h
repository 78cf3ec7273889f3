// Decides where the lines of a paragraph end.
#pragma once

#include <vector>

#include "platform/text/shaping.h"

namespace oska {

enum class Wrap : std::uint8_t {
  Fill,     // each line takes all that fits
  Balance,  // as many lines as Fill makes, but as even as they can be
};

// For each line, the character after its last. There is always a line, and a word that is wider
// than `width` is broken.
std::vector<int> BreakLines(const ShapedParagraph& paragraph, float width, Breaks breaks,
                            Wrap wrap);

}  // namespace oska
