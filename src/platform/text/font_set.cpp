#include "platform/text/font_set.h"

#include <algorithm>
#include <utility>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// A face's number is its place here. The files are made by tools/bake_fonts.py.
constexpr const char* kFiles[] = {
    "sans.otf",     "bold.otf",     "serif.ttf",    "typewriter.otf",  // in the order of Font
    "sans_ja.otf",  "sans_zh.otf",  "sans_ko.otf",                     // in the order of Region
    "bold_ja.otf",  "bold_zh.otf",  "bold_ko.otf",                     //
    "serif_ja.otf", "serif_zh.otf", "serif_ko.otf",
};

// Where each Font's regional faces begin. The typewriter has none of its own and borrows the sans.
constexpr int kFirstRegionalFace[] = {4, 7, 10, 4};

}  // namespace

FontSet::FontSet(std::filesystem::path folder)
    : folder_(std::move(folder)), faces_(std::size(kFiles)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw FatalError("Cannot start FreeType");
  library_.reset(library);
}

int FontSet::LatinFace(Font font) { return static_cast<int>(font); }

std::array<int, 3> FontSet::RegionalFaces(Font font, Region first) {
  const int start = kFirstRegionalFace[static_cast<int>(font)];
  std::array faces{start, start + 1, start + 2};
  const int preferred = static_cast<int>(first);
  std::rotate(faces.begin(), faces.begin() + preferred, faces.begin() + preferred + 1);
  return faces;
}

FontFace& FontSet::operator[](int face) {
  std::optional<FontFace>& slot = faces_.at(face);
  if (!slot) slot.emplace(library_.get(), folder_ / kFiles[face]);
  return *slot;
}

}  // namespace oska
