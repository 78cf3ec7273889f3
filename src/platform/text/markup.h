// Reads the tags of a rich text and gives each remaining character the look that they ask for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/text_layout.h"

namespace oska {

struct StyledCharacter {
  char32_t code = 0;
  Font font = Font::Sans;
  float size = 0;
  std::optional<Color> color;

  friend bool operator==(const StyledCharacter&, const StyledCharacter&) = default;
};

// Tags nest. One that is unknown or malformed is plain text; a closing tag too many is dropped.
std::vector<StyledCharacter> ParseMarkup(std::string_view markup, const TextStyle& style);

}  // namespace oska
