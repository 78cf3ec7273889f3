// Chooses the font file that draws each character: the Latin one where it can, else a regional one.
#pragma once

#include <span>
#include <vector>

#include "platform/text/font_set.h"
#include "platform/text/markup.h"

namespace oska {

inline constexpr int kNoFace = -1;

// A face for each character, or kNoFace for an invisible one. A character that no font has is
// logged and left to the Latin face, which draws a box.
std::vector<int> ChooseFaces(std::span<const StyledCharacter> paragraph,
                             const Typography& typography, FontSet& fonts);

// Quotes, dashes and dots: the marks that have a narrow Latin form and a full-width one.
bool HasTwoWidths(char32_t code);

}  // namespace oska
