#include "platform/text/font_face.h"

#include FT_OUTLINE_H
#include <hb-ot.h>

#include <algorithm>
#include <cmath>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// FreeType measures in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                     glyph.bitmap_left, glyph.bitmap_top};
  bitmap.coverage.resize(source.width * source.rows);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(source.buffer + row * source.pitch, bitmap.width,
                bitmap.coverage.begin() + row * bitmap.width);
  }
  return bitmap;
}

}  // namespace

FontFace::FontFace(FT_Library library, const std::filesystem::path& file)
    : bytes_(hb_blob_create_from_file(file.string().c_str())) {
  unsigned length = 0;
  const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(bytes_.get(), &length));
  FT_Face outlines = nullptr;
  if (FT_New_Memory_Face(library, data, length, 0, &outlines) != 0) {
    throw FatalError("Cannot read the font " + file.string());
  }
  outlines_.reset(outlines);

  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes_.get(), 0));
  shaper_.reset(hb_font_create(face.get()));
  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(Shaper(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  capHeight_ = static_cast<float>(capHeight) / UnitsPerEm();
}

bool FontFace::Has(char32_t code) const {
  hb_codepoint_t index = 0;
  return hb_font_get_nominal_glyph(Shaper(), code, &index);
}

GlyphBitmap FontFace::Rasterize(std::uint32_t index, float pixelSize, float subpixelX) {
  // Unhinted, so that letters keep their shape and their place at every window size.
  if (FT_Set_Char_Size(outlines_.get(), 0, ToFixed(pixelSize), 0, 0) != 0 ||
      FT_Load_Glyph(outlines_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_GlyphSlot glyph = outlines_->glyph;
  if (glyph->outline.n_points == 0) return {};
  FT_Outline_Translate(&glyph->outline, ToFixed(subpixelX), 0);
  if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return CopyBitmap(*glyph);
}

}  // namespace oska
