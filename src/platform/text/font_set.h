// The game's font files, each known by a number and opened when first asked for.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/text/font_face.h"
#include "platform/text/typography.h"

namespace oska {

class FontSet {
 public:
  explicit FontSet(std::filesystem::path folder);

  static int LatinFace(Font font);
  // The faces that stand in for `font` where it lacks a character, those of `first` in front.
  static std::array<int, 3> RegionalFaces(Font font, Region first);

  FontFace& operator[](int face);

 private:
  std::filesystem::path folder_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  std::vector<std::optional<FontFace>> faces_;
};

}  // namespace oska
