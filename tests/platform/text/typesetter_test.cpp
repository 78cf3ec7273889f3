// The CJK characters here are those that the fonts keep whatever the translations say.
#include "platform/text/typesetter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <span>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/text/utf8.h"

namespace oska {
namespace {

// With endless room, only line breaks in the text itself start a new line.
constexpr float kEndless = std::numeric_limits<float>::infinity();

class TypesetterTest : public testing::Test {
 protected:
  TextLayout Set(std::string_view markup, std::string_view language = "English",
                 const TextStyle& style = {}) {
    return typesetter_.Layout(markup, style, kEndless, language);
  }

  // The inked characters of `text`, with a bar between lines that are just wide enough for `room`.
  std::string Wrapped(std::string_view text, std::string_view room, std::string_view language,
                      Align align = Align::Left) {
    // The room is itself measured as set text, so the cases hold whatever the fonts' widths are.
    const TextLayout layout =
        typesetter_.Layout(text, {.align = align}, Set(room, language).size.x, language);
    const std::u32string codes = DecodeUtf8(text);
    std::u32string lines;
    float baseline = layout.glyphs.at(0).pen.y;
    for (const PlacedGlyph& glyph : layout.glyphs) {
      // Stores this glyph's baseline and compares the one before it; a change means a new line.
      // Spaces have no glyph, which is why "one two" reads "onetwo" in the results.
      if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines += '|';
      // A glyph's character index leaves out tags, so the text given to Wrapped must have none.
      lines += codes.at(glyph.character);
    }
    return EncodeUtf8(lines);
  }

  // Each text wrapped just wide enough for its room, as its language breaks lines, and no line
  // logged.
  struct Wrapping {
    const char *language, *text, *room, *lines;
  };
  void ExpectWrapped(std::span<const Wrapping> cases) {
    for (const auto& row : cases) EXPECT_EQ(Wrapped(row.text, row.room, row.language), row.lines);
    EXPECT_THAT(log_, testing::IsEmpty());
  }

  GlyphBitmap Draw(const PlacedGlyph& glyph, float subpixelX = 0) {
    return typesetter_.Rasterize(glyph.face, glyph.index, 100, subpixelX);
  }

  Typesetter typesetter_{OSKA_SOURCE_DIR "/assets/fonts"};
  std::vector<std::string> log_;
  // Its callback writes to log_, so it is declared after it and goes before it.
  LogCapture capture_{[this](std::string_view entry) { log_.emplace_back(entry); }};
};

// English breaks at spaces and after hyphens, and inside a word only when the word is wider than
// the room. With no room at all, each line still takes one character. Korean keeps words whole
// where it can. Chinese and Japanese break between characters, but closing marks, ー and small kana
// never begin a line, so the character before them moves down too. U+2060 forbids a break and
// U+200B allows one.
TEST_F(TypesetterTest, BreaksLinesAsEachLanguageDoes) {
  const Wrapping kCases[] = {
      {"English", "one two   three", "one two", "onetwo|three"},
      {"English", "sea-green", "green", "sea-|green"},
      {"English", "a mmmmmmm a", "mmm", "a|mmm|mmm|ma"},
      {"English", "ab c", "", "a|b|c"},
      {"Korean", "한국 한국어 어", "한국 한국", "한국|한국어어"},
      {"Korean", "한국어한국", "한국어", "한국어|한국"},
      {"Chinese", "奥斯卡灯塔", "奥斯卡", "奥斯卡|灯塔"},
      {"Chinese", "奥斯卡。灯", "奥斯卡", "奥斯|卡。灯"},
      {"Chinese", "奥斯“灯”", "奥斯卡", "奥斯|“灯”"},
      {"Chinese", "奥斯卡……", "奥斯卡", "奥斯|卡……"},
      {"Chinese", "奥斯卡\u2060灯塔", "奥斯卡", "奥斯|卡灯塔"},
      {"Japanese", "日本語ー", "日本語", "日本|語ー"},
      {"Japanese", "日本語ッ", "日本語", "日本|語ッ"},
      {"Japanese", "日本「語」", "日本語", "日本|「語」"},
      {"Korean", "한국\u200B한국", "한국어", "한국|한국"},
  };
  ExpectWrapped(kCases);
}

// "desk. R." would fit on the first line, yet R. moves down to stay with Kesto, and several
// initials move together. DESK. and SKY. are whole words in capitals, so a line may end after
// them. Japanese joins initials with a middle dot instead.
TEST_F(TypesetterTest, KeepsAnInitialWithTheNameAfterIt) {
  const Wrapping kCases[] = {
      {"English", "desk. R. Kesto", "desk. R. Ke", "desk.|R.Kesto"},
      {"English", "desk. R. T. Kesto", "desk. R. T. Ke", "desk.|R.T.Kesto"},
      {"English", "on R.T. Kesto", "on R.T. Ke", "on|R.T.Kesto"},
      {"English", "the DESK. Kesto", "the DESK.", "theDESK.|Kesto"},
      {"English", "on SKY. Kesto", "on SKY.", "onSKY.|Kesto"},
      {"Korean", "한국 R. 한국어", "한국 R. 한국", "한국|R.한국어"},
      {"Chinese", "灯塔R. 凯", "灯塔R.", "灯塔|R.凯"},
      {"Chinese", "灯塔R. Kesto", "灯塔R. K", "灯塔|R.Kesto"},
      {"Chinese", "灯塔R.凯\u2060斯\u2060托", "灯塔R.凯斯", "灯塔|R.凯斯托"},
      {"Japanese", "日本語R・ケスト", "日本語R・ケ", "日本語|R・ケスト"},
      {"Japanese", "日本語R・T・ケスト", "日本語R・T・", "日本語|R・T・ケスト"},
  };
  ExpectWrapped(kCases);
}

// Filling the first line would give "on on on" over "on"; centred text evens the lines out. A
// break after a comma, or where kana gives way to kanji, wins over an even three and three. A word
// is not split for balance, so "lighthouse" stays whole.
TEST_F(TypesetterTest, BalancesCentredText) {
  EXPECT_EQ(Wrapped("on on on on", "on on on", "English", Align::Centre), "onon|onon");
  EXPECT_EQ(Wrapped("简体中文灯塔", "简体中文灯", "Chinese", Align::Centre), "简体中|文灯塔");
  EXPECT_EQ(Wrapped("简，体中文灯", "简体中文灯", "Chinese", Align::Centre), "简，|体中文灯");
  EXPECT_EQ(Wrapped("日の日本語本", "日本語日本", "Japanese", Align::Centre), "日の|日本語本");
  EXPECT_EQ(Wrapped("lighthouse on", "lighthouse o", "English", Align::Centre), "lighthouse|on");
}

// A line is 1.2 times its size high: four lines of 12 make 57.6. Spacing is a percentage of 12
// between lines, so 50 adds 6. Korean adds 1.2 in each of three gaps, giving 61.2; Japanese at -15
// still gains 0.6 a gap, giving 59.4. A trailing line break opens a further line, and breaks and
// U+200B count as characters while tags do not.
TEST_F(TypesetterTest, CountsAndMeasuresLines) {
  const struct {
    const char *language, *markup;
    float lineSpacing;
    int lines, characters;
    float height;
  } kCases[] = {
      {"English", "", 0, 0, 0, 0},
      {"English", "a\n\n<b>b</b>\n", 0, 4, 5, 57.6f},
      {"English", "a<size=20>b</size>\nc", 50, 2, 4, 24 + 6 + 14.4f},
      {"Korean", "한\n국\n어\n어", 0, 4, 7, 61.2f},
      {"Japanese", "日\u200B本", -15, 1, 3, 14.4f},
      {"Japanese", "日\n本\n語\n語", -15, 4, 7, 59.4f},
  };
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.markup);
    const TextLayout layout = Set(row.markup, row.language, {.lineSpacing = row.lineSpacing});
    EXPECT_EQ(layout.lineCount, row.lines);
    EXPECT_EQ(layout.characterCount, row.characters);
    EXPECT_NEAR(layout.size.y, row.height, 0.001f);
  }
}

TEST_F(TypesetterTest, AlignsLinesByTheirInkWhateverItsColour) {
  const float width = Set("AVA").size.x;
  // The colour tags and the trailing spaces change nothing in the width.
  EXPECT_EQ(Set("A<#ff0000ff>V</color>A  ").size.x, width);
  // Half of 12 goes into each of the two gaps and nothing after the last letter: 2 x 6 = 12.
  EXPECT_NEAR(Set("AVA", "English", {.letterSpacing = 50}).size.x, width + 12, 0.001f);

  const PlacedGlyph last = Set("AVA\nA ", "English", {.align = Align::Right}).glyphs.back();
  EXPECT_NEAR(last.pen.x, width - Set("A").size.x, 0.001f);
  // Index 4 counts the three letters and the line break before it.
  EXPECT_EQ(last.character, 4);
}

TEST_F(TypesetterTest, CapitalsAndFiguresStandInTheMiddleOfTheLine) {
  for (const Font font : {Font::Sans, Font::Bold, Font::Serif, Font::Typewriter}) {
    for (const PlacedGlyph& glyph : Set("H7", "English", {.font = font, .size = 100}).glyphs) {
      const GlyphBitmap bitmap = Draw(glyph);
      EXPECT_NEAR(glyph.pen.y + bitmap.top - bitmap.height / 2.0, -60, 3);
      // A shift of half a pixel must change the bitmap, not just be rounded away.
      EXPECT_NE(Draw(glyph, 0.5f).coverage, bitmap.coverage);
    }
  }
}

TEST_F(TypesetterTest, TakesRegionalForms) {
  EXPECT_NE(Draw(Set("！", "Chinese").glyphs.at(0)).left,
            Draw(Set("！", "Japanese").glyphs.at(0)).left);
  // Seven characters, each a full 12 wide: around Chinese or Japanese text, quotes, dashes and
  // dots take the wide form. Around Latin letters they stay narrow, even in Chinese.
  EXPECT_FLOAT_EQ(Set("“中”——……", "Chinese").size.x, 7 * 12);
  EXPECT_FLOAT_EQ(Set("“日”——……", "Japanese").size.x, 7 * 12);
  EXPECT_EQ(Set("“It’s…”", "Chinese").size.x, Set("“It’s…”").size.x);
  for (const PlacedGlyph& glyph : Set("简体中文").glyphs) {
    EXPECT_EQ(glyph.face, Set("中", "Chinese").glyphs.at(0).face);
  }
}

TEST_F(TypesetterTest, LogsOnlyWhatNoFontHas) {
  for (const Font font : {Font::Sans, Font::Bold, Font::Serif, Font::Typewriter}) {
    Set("한국어简体中文日本語 é→\u00A0\r\n", "English", {.font = font});
  }
  // A character that no font has still takes up a glyph, and is logged once.
  EXPECT_EQ(Set("日ஊ本").glyphs.size(), 3u);
  EXPECT_THAT(log_, testing::ElementsAre(testing::StartsWith("Missing glyph U+0B8A")));
}

// Making a typesetter does not fail on a missing folder; the first layout does.
TEST(Typesetter, AMissingFontIsFatalOnceItIsNeeded) {
  Typesetter typesetter("no such folder");
  EXPECT_THROW(typesetter.Layout("a", {}, kEndless, "English"), FatalError);
}

}  // namespace
}  // namespace oska
