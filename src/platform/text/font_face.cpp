#include "platform/text/font_face.h"

#include FT_OUTLINE_H
#include <hb-ot.h>

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "platform/base/big_endian.h"
#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

FatalError Failure(const std::filesystem::path& file, std::string_view cause) {
  return FatalError(fmt::format("Cannot read the font {}: {}", file.string(), cause));
}

// HarfBuzz's own reading of a file would wait at a FIFO, and tell no cause of a failure.
hb_blob_t* ReadBlob(const std::filesystem::path& file) {
  try {
    std::string* bytes = std::make_unique<std::string>(ReadAsset(file)).release();
    return hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()),
                          HB_MEMORY_MODE_READONLY, bytes,
                          [](void* owned) { delete static_cast<std::string*>(owned); });
  } catch (const FatalError& cause) {
    throw Failure(file, cause.what());
  }
}

// Large enough that any letter has ink.
constexpr float kProbeSize = 32;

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

// The sum of a table's big-endian words, as though it were padded with zeros to whole words. It is
// the most of what a font's check costs, so each whole word is read at once, not byte by byte.
std::uint32_t Checksum(std::string_view table) {
  const std::size_t whole = table.size() / 4 * 4;
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < whole; at += 4) {
    std::uint32_t word = 0;
    std::memcpy(&word, table.data() + at, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap32(word);
    sum += word;
  }
  const std::string_view last = table.substr(whole);  // padded at its end
  return last.empty() ? sum : sum + (BigEndian(last) << 8 * (4 - last.size()));
}

// FreeType and HarfBuzz read a table only when they first need it, so a font that is cut short
// or damaged would open, and then draw nothing, or the wrong letters. Each table that its directory
// lists must be there in full, and match the checksum that the directory gives it; and the whole
// file, which 'head' makes up to a fixed sum, covers the directory itself.
std::optional<std::string> FaultOfTables(std::string_view bytes) {
  constexpr std::uint32_t kWholeFileSum = 0xb1b0afba;
  constexpr std::size_t kHeader = 12;
  constexpr std::size_t kEntry = 16;             // a tag, a checksum, an offset and a length
  constexpr std::size_t kWholeFileChecksum = 8;  // in 'head', and left out of its own checksum
  if (bytes.size() < kHeader) return "it ends too soon";
  const std::size_t count = BigEndian(bytes.substr(4), 2);
  if (count == 0) return "it is no font";  // as a file whose start is zeroed
  if (bytes.size() < kHeader + count * kEntry) return "it ends too soon";
  bool hasHead = false;
  for (std::size_t entry = kHeader; entry < kHeader + count * kEntry; entry += kEntry) {
    const std::size_t offset = BigEndian(bytes.substr(entry + 8));
    const std::size_t length = BigEndian(bytes.substr(entry + 12));
    if (offset > bytes.size() || length > bytes.size() - offset) return "it ends too soon";
    const std::string_view tag = bytes.substr(entry, 4);  // the log shows a damaged one safely
    const std::string_view table = bytes.substr(offset, length);
    std::uint32_t sum = Checksum(table);
    if (tag == "head" && length >= kWholeFileChecksum + 4) {
      sum -= BigEndian(table.substr(kWholeFileChecksum));
      hasHead = true;
    }
    if (sum != BigEndian(bytes.substr(entry + 4))) {
      return fmt::format("its table '{}' is damaged", tag);
    }
  }
  // Without 'head' it is no font, which FreeType tells.
  if (hasHead && Checksum(bytes) != kWholeFileSum) return "its table directory is damaged";
  return std::nullopt;
}

}  // namespace

FontFace::FontFace(FT_Library library, const std::filesystem::path& file, std::u32string_view probe)
    : bytes_(ReadBlob(file)) {
  const auto failure = [&](std::string_view cause) { return Failure(file, cause); };
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes_.get(), &length);
  if (const auto fault = FaultOfTables({data, length})) throw failure(*fault);
  FT_Face outlines = nullptr;
  const auto* fontBytes = reinterpret_cast<const FT_Byte*>(data);
  if (FT_New_Memory_Face(library, fontBytes, length, 0, &outlines) != 0)
    throw failure("it is no font");
  outlines_.reset(outlines);

  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes_.get(), 0));
  shaper_.reset(hb_font_create(face.get()));
  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(Shaper(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  capHeight_ = static_cast<float>(capHeight) / UnitsPerEm();

  for (const char32_t code : probe) {
    hb_codepoint_t index = 0;
    if (!hb_font_get_nominal_glyph(Shaper(), code, &index)) {
      throw failure(fmt::format("it has no U+{:04X}", static_cast<std::uint32_t>(code)));
    }
    if (std::ranges::none_of(Rasterize(index, kProbeSize, 0).coverage, std::identity())) {
      throw failure(fmt::format("it draws U+{:04X} without ink", static_cast<std::uint32_t>(code)));
    }
  }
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
