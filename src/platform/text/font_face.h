// One font file, opened for HarfBuzz to shape with and for FreeType to draw from.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/text/typesetter.h"

namespace oska {

// Owns an object of a C library, and gives it back through `Release`.
template <class T, auto Release>
struct Releaser {
  void operator()(T* object) const { Release(object); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

class FontFace {
 public:
  // Throws FatalError if the file is missing, cannot be read, is cut short, damaged or no font, or
  // if it lacks a character of `probe` or draws one without ink.
  FontFace(FT_Library library, const std::filesystem::path& file, std::u32string_view probe);

  bool Has(char32_t code) const;
  hb_font_t* Shaper() const { return shaper_.get(); }
  float UnitsPerEm() const { return outlines_->units_per_EM; }
  float CapHeight() const { return capHeight_; }  // in ems

  GlyphBitmap Rasterize(std::uint32_t index, float pixelSize, float subpixelX);

 private:
  Owned<hb_blob_t, hb_blob_destroy> bytes_;  // read by both of the next two
  Owned<hb_font_t, hb_font_destroy> shaper_;
  Owned<FT_FaceRec, FT_Done_Face> outlines_;
  float capHeight_ = 0;
};

}  // namespace oska
