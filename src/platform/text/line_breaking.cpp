#include "platform/text/line_breaking.h"

#include <linebreak.h>

#include <algorithm>
#include <mutex>
#include <string_view>

namespace oska {
namespace {

// A text must fit a box of its own measured width, whatever rounding did to that on the way.
constexpr float kSlack = 0.01f;
constexpr float kBalancePrecision = 0.25f;

// Unicode's verdict on a break after each character.
std::vector<char> UnicodeBreaks(std::span<const StyledCharacter> text, Breaks breaks) {
  static std::once_flag initialised;
  std::call_once(initialised, init_linebreak);

  std::vector<utf32_t> codes(text.size());
  std::ranges::transform(text, codes.begin(), &StyledCharacter::code);
  std::vector<char> verdicts(text.size());
  // Only the Chinese rules know opening from closing quotes, and they suit Japanese as well.
  const char* rules = breaks == Breaks::BetweenCharacters ? "zh" : "en";
  set_linebreaks_utf32(codes.data(), codes.size(), rules, verdicts.data());
  return verdicts;
}

// Where the language is stricter than libunibreak.
bool LanguageAllowsBreak(char32_t before, char32_t after, Breaks breaks) {
  constexpr std::u32string_view kNeverFirst =
      U"—―…～·ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
  if (IsSpace(after)) return false;
  if (IsSpace(before) || before == kZeroWidthSpace) return true;
  return breaks != Breaks::AtSpacesOnly && kNeverFirst.find(after) == kNeverFirst.npos;
}

bool IsLatinLetter(char32_t code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
         (code >= U'À' && code <= U'ɏ' && code != U'×' && code != U'÷');
}

bool IsKatakana(char32_t code) { return (code >= U'ァ' && code <= U'ヺ') || code == U'ー'; }

// A capital that stands alone with its point, as in "R. Kesto" or "R・ケスト".
bool EndsInInitial(std::span<const StyledCharacter> text, int end) {
  constexpr std::u32string_view kPoints = U".·・";
  while (end > 0 && IsSpace(text[end - 1].code)) --end;
  if (end < 2 || kPoints.find(text[end - 1].code) == kPoints.npos) return false;
  const char32_t letter = text[end - 2].code;
  return letter >= 'A' && letter <= 'Z' && (end == 2 || !IsLatinLetter(text[end - 3].code));
}

// An initial keeps to the name that follows it, which in Japanese is a run of katakana. Nothing
// tells where a name in Chinese characters ends, so the initial keeps to its first one, and a text
// holds the rest of the name together with word joiners.
bool PartsInitialFromName(std::span<const StyledCharacter> text, int at) {
  int nameBegin = at;
  if (IsKatakana(text[at].code)) {
    while (nameBegin > 0 && IsKatakana(text[nameBegin - 1].code)) --nameBegin;
  }
  return EndsInInitial(text, nameBegin);
}

// A word, here, is all from one possible break to the next, with the spaces that follow it.
std::vector<int> FindWordEnds(std::span<const StyledCharacter> text, Breaks breaks) {
  const std::vector<char> verdicts = UnicodeBreaks(text, breaks);
  const int length = static_cast<int>(text.size());
  std::vector<int> ends;
  for (int i = 1; i < length; ++i) {
    if (verdicts[i - 1] != LINEBREAK_NOBREAK &&
        LanguageAllowsBreak(text[i - 1].code, text[i].code, breaks) &&
        !PartsInitialFromName(text, i)) {
      ends.push_back(i);
    }
  }
  ends.push_back(length);
  return ends;
}

// Where to cut a word that is too wide. A line gets one character even if that does not fit.
int CutWord(const ShapedParagraph& paragraph, int begin, int end, float width) {
  const float limit = std::max(width, paragraph.Width(begin, begin + 1));
  int cut = begin + 1;
  while (cut < end && paragraph.Width(begin, cut + 1) <= limit) ++cut;
  return cut;
}

std::vector<int> FillLines(const ShapedParagraph& paragraph, std::span<const int> wordEnds,
                           float width) {
  std::vector<int> lineEnds;
  auto word = wordEnds.begin();
  for (int begin = 0; word != wordEnds.end(); begin = lineEnds.back()) {
    int end = begin;
    while (word != wordEnds.end() && paragraph.Width(begin, *word) <= width) end = *word++;
    if (end == begin) {
      end = CutWord(paragraph, begin, *word, width);
      if (end == *word) ++word;
    }
    lineEnds.push_back(end);
  }
  return lineEnds;
}

float WidestWord(const ShapedParagraph& paragraph, std::span<const int> wordEnds) {
  float widest = 0;
  int begin = 0;
  for (const int end : wordEnds) {
    widest = std::max(widest, paragraph.Width(begin, end));
    begin = end;
  }
  return widest;
}

// The least width that costs no further line and cuts no further word.
float BalancedWidth(const ShapedParagraph& paragraph, std::span<const int> wordEnds, float width) {
  const std::size_t lineCount = FillLines(paragraph, wordEnds, width).size();
  float least = WidestWord(paragraph, wordEnds);
  while (width - least > kBalancePrecision) {
    const float middle = (least + width) / 2;
    (FillLines(paragraph, wordEnds, middle).size() > lineCount ? least : width) = middle;
  }
  return width;
}

bool EndsClause(char32_t before, char32_t /*after*/) {
  return std::u32string_view(U"、。，：；？！").find(before) != std::u32string_view::npos;
}

// A Japanese phrase ends in hiragana, and the next mostly begins with something else.
bool EndsPhrase(char32_t before, char32_t after) {
  const auto isHiragana = [](char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; };
  return EndsClause(before, after) || (isHiragana(before) && !isHiragana(after));
}

// Chinese and Japanese may break almost anywhere, but read best when broken where the voice would
// pause. Keeps only such breaks, if that costs no further line.
std::vector<int> PreferPauses(const ShapedParagraph& paragraph, std::vector<int> wordEnds,
                              float width) {
  const std::size_t lineCount = FillLines(paragraph, wordEnds, width).size();
  for (const auto isPause : {EndsClause, EndsPhrase}) {
    std::vector<int> pauses = wordEnds;
    std::erase_if(pauses, [&](int end) {
      return end != wordEnds.back() &&
             !isPause(paragraph.text[end - 1].code, paragraph.text[end].code);
    });
    const bool cutsNone = WidestWord(paragraph, pauses) <= width;
    if (cutsNone && FillLines(paragraph, pauses, width).size() == lineCount) return pauses;
  }
  return wordEnds;
}

}  // namespace

std::vector<int> BreakLines(const ShapedParagraph& paragraph, float width, Breaks breaks,
                            Wrap wrap) {
  const int length = static_cast<int>(paragraph.text.size());
  width += kSlack;
  if (length == 0 || paragraph.Width(0, length) <= width) return {length};

  std::vector<int> wordEnds = FindWordEnds(paragraph.text, breaks);
  if (wrap == Wrap::Balance) {
    wordEnds = PreferPauses(paragraph, std::move(wordEnds), width);
    width = BalancedWidth(paragraph, wordEnds, width);
  }
  return FillLines(paragraph, wordEnds, width);
}

}  // namespace oska
