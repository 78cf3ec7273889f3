#include "platform/text/shaping.h"

#include "platform/text/font_fallback.h"

namespace oska {
namespace {

constexpr hb_feature_t Feature(hb_tag_t tag) {
  return {tag, 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// The baked fonts have no Latin ligatures: players count letters, and texts appear one by one.
constexpr hb_feature_t kLiningFigures = Feature(HB_TAG('l', 'n', 'u', 'm'));
constexpr hb_feature_t kFullWidths = Feature(HB_TAG('f', 'w', 'i', 'd'));

// What neighbours must share to be shaped together. Colour is left out: it must not move a letter.
struct RunStyle {
  int face;
  float size;
  bool isFullWidth;

  friend bool operator==(const RunStyle&, const RunStyle&) = default;
};

void FillBuffer(hb_buffer_t* buffer, std::span<const StyledCharacter> text, int begin, int end) {
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  for (int i = begin; i < end; ++i) hb_buffer_add(buffer, text[i].code, i);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Not the system's language, which would bring its local letter forms into the game.
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
}

// Appends the glyphs in `buffer`, which are those of the characters up to `end`.
void AppendRun(ShapedParagraph& paragraph, hb_buffer_t* buffer, const RunStyle& run, int end,
               float unitsPerEm) {
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  const auto scaled = [&](hb_position_t units) {
    return static_cast<float>(units) * run.size / unitsPerEm;
  };

  float x = paragraph.edges.back();
  for (unsigned i = 0; i < count; ++i) {
    const int character = static_cast<int>(infos[i].cluster);
    const StyledCharacter& source = paragraph.text[character];
    if (!IsSpace(source.code)) {
      const Vec2 pen{x + scaled(positions[i].x_offset), scaled(positions[i].y_offset)};
      paragraph.glyphs.push_back(
          {run.face, infos[i].codepoint, run.size, pen, source.color, character});
    }
    x += scaled(positions[i].x_advance);

    // Of several characters that are drawn as one, the first takes all the width.
    const int next = i + 1 < count ? static_cast<int>(infos[i + 1].cluster) : end;
    if (next == character) continue;
    x += paragraph.letterGap;
    paragraph.edges.resize(next + 1, x);
  }
}

}  // namespace

float ShapedParagraph::Width(int begin, int end) const {
  while (end > begin && IsBlank(text[end - 1].code)) --end;
  return end > begin ? edges[end] - edges[begin] - letterGap : 0;
}

ShapedParagraph Shape(std::span<const StyledCharacter> text, float letterGap,
                      const Typography& typography, FontSet& fonts) {
  const std::vector<int> faces = ChooseFaces(text, typography, fonts);
  const auto styleAt = [&](int i) {
    const bool isRegional = faces[i] != FontSet::LatinFace(text[i].font);
    return RunStyle{faces[i], text[i].size, isRegional && HasTwoWidths(text[i].code)};
  };

  ShapedParagraph paragraph{.text = text, .edges = {0}, .letterGap = letterGap};
  paragraph.glyphs.reserve(text.size());
  paragraph.edges.reserve(text.size() + 1);
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  for (int begin = 0, end = 0; begin < std::ssize(text); begin = end) {
    const RunStyle run = styleAt(begin);
    while (end < std::ssize(text) && styleAt(end) == run) ++end;
    if (run.face == kNoFace) {
      paragraph.edges.resize(end + 1, paragraph.edges.back());
      continue;
    }
    const FontFace& face = fonts[run.face];
    FillBuffer(buffer.get(), text, begin, end);
    hb_shape(face.Shaper(), buffer.get(), run.isFullWidth ? &kFullWidths : &kLiningFigures, 1);
    AppendRun(paragraph, buffer.get(), run, end, face.UnitsPerEm());
  }
  return paragraph;
}

}  // namespace oska
