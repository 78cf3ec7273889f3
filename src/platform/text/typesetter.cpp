/*
 * Sets rich text as lines of placed glyphs. Layout parses the markup, cuts it at newlines and
 * hands each paragraph to a Page, which shapes it, breaks it and stacks the lines downwards. Glyph
 * positions start relative to the paragraph, become relative to the line in AddParagraph and to
 * the whole text in Finish. Finish has to come last, because alignment needs the widest line.
 */
#include "platform/text/typesetter.h"

#include <algorithm>
#include <utility>

#include "platform/text/font_set.h"
#include "platform/text/line_breaking.h"
#include "platform/text/markup.h"
#include "platform/text/shaping.h"

namespace oska {
namespace {

// The share of a line's spare room that lies to its left, for each Align.
constexpr float kRoomOnTheLeft[] = {0, 0.5f, 1};

// Stacks lines from the top down, and aligns them once the widest is known.
class Page {
 public:
  Page(const TextStyle& style, float width, const Typography& typography, FontSet& fonts)
      : style_(style), width_(width), typography_(typography), fonts_(fonts) {}

  // A paragraph without characters is a blank line of `blankSize`.
  void AddParagraph(std::span<const StyledCharacter> text, int firstCharacter, float blankSize) {
    const ShapedParagraph paragraph =
        Shape(text, Hundredths(style_.letterSpacing), typography_, fonts_);
    const Wrap wrap =
        style_.isBalanced || style_.align == Align::Centre ? Wrap::Balance : Wrap::Fill;
    // Runs on from line to line without restarting: glyphs are in reading order, so each line
    // takes those before its end and leaves the rest to the next.
    auto glyph = paragraph.glyphs.begin();
    int begin = 0;
    for (const int end : BreakLines(paragraph, width_, typography_.breaks, wrap)) {
      Line line{.width = paragraph.Width(begin, end), .size = text.empty() ? blankSize : 0};
      // Spaces count here too, although they have no glyph: a large space makes its line taller.
      for (int i = begin; i < end; ++i) line.size = std::max(line.size, text[i].size);
      for (; glyph != paragraph.glyphs.end() && glyph->character < end; ++glyph) {
        PlacedGlyph& placed = line.glyphs.emplace_back(*glyph);
        // The paragraph was shaped as one long line. If this line begins at edge 200, a pen at 215
        // moves to 15.
        placed.pen.x -= paragraph.edges[begin];
        placed.character += firstCharacter;
      }
      AddLine(std::move(line));
      begin = end;
    }
  }

  TextLayout Finish(int characterCount) const {
    TextLayout layout{{}, size_, static_cast<int>(lines_.size()), characterCount};
    layout.glyphs.reserve(characterCount);
    for (const Line& line : lines_) {
      // In a text 100 wide, a line of 60 is indented by 0, 20 or 40. The table is indexed by
      // Align's values, so the two must keep the same order.
      const float indent = (size_.x - line.width) * kRoomOnTheLeft[static_cast<int>(style_.align)];
      for (PlacedGlyph glyph : line.glyphs) {
        glyph.pen = glyph.pen + Vec2{indent, line.baseline};
        layout.glyphs.push_back(glyph);
      }
    }
    return layout;
  }

 private:
  struct Line {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
    float size = 0;  // of its largest character
    float baseline = 0;
  };

  // Relative to the style's own size; size tags do not change these gaps.
  float Hundredths(float count) const { return count * style_.size / 100; }

  void AddLine(Line line) {
    float capHeight = 0;
    for (const PlacedGlyph& glyph : line.glyphs) {
      capHeight = std::max(capHeight, fonts_[glyph.face].CapHeight() * glyph.size);
    }
    // The gap goes above each line but the first, and its leading follows the size of the lower
    // line.
    if (!lines_.empty())
      size_.y += typography_.leading * line.size + Hundredths(style_.lineSpacing);
    const float height = kLineHeight * line.size;
    // size_.y is still the top of this line here, so this must come before size_ grows. For a
    // first line of size 10 with capitals 7 high, the height is 12 and the baseline -9.5, which
    // leaves 2.5 above and below the capitals.
    line.baseline = -(size_.y + (height + capHeight) / 2);
    size_ = {std::max(size_.x, line.width), size_.y + height};
    lines_.push_back(std::move(line));
  }

  const TextStyle& style_;
  float width_;
  const Typography& typography_;
  FontSet& fonts_;
  std::vector<Line> lines_;
  Vec2 size_;
};

}  // namespace

Typesetter::Typesetter(std::filesystem::path fontFolder)
    : fonts_(std::make_unique<FontSet>(std::move(fontFolder))) {}

// Defined here because the header only declares FontSet, and unique_ptr needs the complete type to
// delete it.
Typesetter::~Typesetter() = default;

TextLayout Typesetter::Layout(std::string_view markup, const TextStyle& style, float width,
                              std::string_view language) {
  const std::vector<StyledCharacter> text = ParseMarkup(markup, style);
  // Markup that holds nothing but tags ends here too. Below, text.back() relies on there being a
  // character.
  if (text.empty()) return {};

  Page page(style, width, TypographyOf(language), *fonts_);
  for (auto begin = text.begin();;) {
    const auto end = std::ranges::find(begin, text.end(), U'\n', &StyledCharacter::code);
    const bool isLast = end == text.end();
    // A blank line takes the size of the newline that ends it, or of the text's last character if
    // nothing follows. "a\n" thus makes two lines, the second as tall as its newline asks.
    // Newlines count in the character offsets.
    page.AddParagraph({begin, end}, static_cast<int>(begin - text.begin()),
                      isLast ? text.back().size : end->size);
    if (isLast) return page.Finish(static_cast<int>(text.size()));
    begin = end + 1;
  }
}

GlyphBitmap Typesetter::Rasterize(int face, std::uint32_t index, float pixelSize, float subpixelX) {
  return (*fonts_)[face].Rasterize(index, pixelSize, subpixelX);
}

}  // namespace oska
