#include "platform/text/font_set.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// Characters that a face must draw, or it is damaged. Each regional face has these marks, whatever
// the texts of its language hold.
constexpr std::u32string_view kLatin = U"Aa";
constexpr std::u32string_view kRegional = U"\u3002\u300C";  // 。「

struct FaceFile {
  const char* name;
  std::u32string_view probe;
};

// A face's number is its place here. The files are made by tools/bake_fonts.py.
constexpr FaceFile kFiles[] = {
    // in the order of Font
    {"sans.otf", kLatin},
    {"bold.otf", kLatin},
    {"serif.ttf", kLatin},
    {"typewriter.otf", kLatin},
    // in the order of Region
    {"sans_ja.otf", kRegional},
    {"sans_zh.otf", kRegional},
    {"sans_ko.otf", kRegional},
    {"bold_ja.otf", kRegional},
    {"bold_zh.otf", kRegional},
    {"bold_ko.otf", kRegional},
    {"serif_ja.otf", kRegional},
    {"serif_zh.otf", kRegional},
    {"serif_ko.otf", kRegional},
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
  if (!slot) slot.emplace(library_.get(), folder_ / kFiles[face].name, kFiles[face].probe);
  return *slot;
}

}  // namespace oska
