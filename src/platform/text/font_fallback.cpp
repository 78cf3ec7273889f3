/*
 * Picks faces in two passes. The first settles each character that is invisible or that the Latin
 * face is to draw, and leaves the rest undecided; the second gathers neighbouring undecided
 * characters of one font into runs and seeks a regional face for each run. Whether marks with two
 * widths may be wide is judged once, for the whole paragraph.
 */
#include "platform/text/font_fallback.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/text/utf8.h"

namespace oska {
namespace {

using Text = std::span<const StyledCharacter>;

// Distinct from kNoFace, which is a settled answer; ChooseFaces leaves none of these in its
// result.
constexpr int kUndecided = -2;
constexpr char32_t kFirstCjkCharacter = 0x2E80;

bool IsCjk(const StyledCharacter& character) { return character.code >= kFirstCjkCharacter; }

bool IsLatinLetter(const StyledCharacter& character) {
  const char32_t code = character.code;
  return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

// Judged by the paragraph and not by a mark's neighbours, so that both quotes of a pair match.
bool IsAllLatin(Text text) {
  // A paragraph of marks alone, such as "…", has no letter and so does not count as Latin.
  return std::ranges::any_of(text, IsLatinLetter) && std::ranges::none_of(text, IsCjk);
}

// Keeps the apostrophe of "don’t" narrow where marks are wide: at i = 3 its neighbours are n and
// t. A mark at either end of the text is never inside a word.
bool IsInsideLatinWord(Text text, std::size_t i) {
  return i > 0 && i + 1 < text.size() && IsLatinLetter(text[i - 1]) && IsLatinLetter(text[i + 1]);
}

std::optional<int> RegionalFaceWithAll(Text run, Region region, FontSet& fonts) {
  // The first character speaks for the whole run, as ChooseFaces ends a run where the font
  // changes.
  for (const int face : FontSet::RegionalFaces(run.front().font, region)) {
    const auto has = [&](const StyledCharacter& character) {
      return fonts[face].Has(character.code);
    };
    if (std::ranges::all_of(run, has)) return face;
  }
  return std::nullopt;
}

// One face for the whole run if there is one, so that a foreign word does not mix regional forms.
void ChooseRegionalFaces(Text run, std::span<int> faces, Region region, FontSet& fonts) {
  if (const auto face = RegionalFaceWithAll(run, region, fonts)) {
    std::ranges::fill(faces, *face);
  } else if (run.size() > 1) {
    // A run of one does not split again, so the recursion goes one level deep.
    for (std::size_t i = 0; i < run.size(); ++i) {
      ChooseRegionalFaces(run.subspan(i, 1), faces.subspan(i, 1), region, fonts);
    }
  } else {
    const char32_t code = run.front().code;
    Log("Missing glyph U+{:04X} ({})", static_cast<std::uint32_t>(code), EncodeUtf8({&code, 1}));
    faces.front() = FontSet::LatinFace(run.front().font);
  }
}

std::vector<int> ChooseLatinFaces(Text text, const Typography& typography, FontSet& fonts) {
  const bool marksAreWide = typography.hasWidePunctuation && !IsAllLatin(text);
  std::vector<int> faces(text.size(), kUndecided);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t code = text[i].code;
    const int latin = FontSet::LatinFace(text[i].font);
    const bool isWide = marksAreWide && HasTwoWidths(code) && !IsInsideLatinWord(text, i);
    if (IsInvisible(code)) {
      faces[i] = kNoFace;
    } else if (code == kNoBreakSpace || (!isWide && fonts[latin].Has(code))) {
      // HarfBuzz sets a plain space where a font lacks the no-break one.
      faces[i] = latin;
    }
  }
  return faces;
}

}  // namespace

bool HasTwoWidths(char32_t code) {
  constexpr std::u32string_view kMarks = U"‘’“”—―…·";
  return kMarks.find(code) != kMarks.npos;
}

std::vector<int> ChooseFaces(Text paragraph, const Typography& typography, FontSet& fonts) {
  std::vector<int> faces = ChooseLatinFaces(paragraph, typography, fonts);
  for (std::size_t begin = 0; begin < faces.size(); ++begin) {
    if (faces[begin] != kUndecided) continue;
    std::size_t end = begin + 1;
    // An invisible character is settled and so ends a run too: undecided, undecided, kNoFace,
    // undecided gives the runs [0, 2) and [3, 4).
    while (end < faces.size() && faces[end] == kUndecided &&
           paragraph[end].font == paragraph[begin].font) {
      ++end;
    }
    ChooseRegionalFaces(paragraph.subspan(begin, end - begin),
                        std::span(faces).subspan(begin, end - begin), typography.region, fonts);
  }
  return faces;
}

}  // namespace oska
