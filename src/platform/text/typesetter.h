// Sets rich text in the game's fonts. The markup is <color=#rrggbb>, its short form <#rrggbbaa>,
// <size=N> and <b>, each with its closing tag; a tag left open holds to the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/text/text_layout.h"

namespace oska {

class Typesetter {
 public:
  explicit Typesetter(std::filesystem::path fontFolder);
  ~Typesetter();

  // `language` ("English", "Korean", "Chinese" or "Japanese") chooses the regional glyphs and the
  // line breaks. Lines wrap at `width`, which may be infinite. A character that no font has is
  // logged with a line that starts "Missing glyph".
  TextLayout Layout(std::string_view markup, const TextStyle& style, float width,
                    std::string_view language);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace oska
