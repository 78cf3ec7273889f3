// The shipped texts: whole in every language, fit for the board, and covered by the fonts.
#include <gmock/gmock.h>

#include <iterator>
#include <sstream>

#include "assets/shipped.h"
#include "episode/alphabets_control.h"
#include "episode/cipher.h"
#include "episode/episodes.h"
#include "platform/text/font_set.h"
#include "platform/text/markup.h"
#include "platform/text/utf8.h"
#include "scenes/common/parts.h"
#include "support/logged_lines.h"
#include "support/player.h"

namespace oska {
namespace {

using testing::IsEmpty;

struct Language {
  std::string name;
  std::string file;
  std::string region;  // of its fonts
};

// English names the region of Japanese, so both are laid out with the ja files, while Korean and
// Chinese have files of their own.
const Language kLanguages[] = {{"English", "en", "ja"},
                               {"Korean", "ko", "ko"},
                               {"Chinese", "zh", "zh"},
                               {"Japanese", "ja", "ja"}};

// Keeps the code of each character that ParseMarkup returns and drops its style. Markup that the
// parser does not take for a tag stays in the result, which is how the first test finds a mistyped
// one.
std::string WithoutTags(const std::string& markup) {
  std::u32string characters;
  for (const StyledCharacter& each : ParseMarkup(markup, {})) characters += each.code;
  return EncodeUtf8(characters);
}

// In capitals, and without the board's marks.
std::vector<std::string> Words(std::string text) {
  // The marks go without leaving a space, whereas a slash becomes one: "a&b/c" gives "AB C" and so
  // the two words AB and C.
  std::erase_if(text, [](char c) { return c == '&' || c == '#'; });
  // Bytes of multi-byte UTF-8 characters lie outside a to z and pass unchanged.
  for (char& c : text) c = c == '/' ? ' ' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  std::istringstream in(text);
  return {std::istream_iterator<std::string>(in), {}};
}

TEST(ShippedTexts, EveryLanguageHasEveryTermWithItsPlaceholdersAndKeyWords) {
  const TextsByTerm english = ShippedTexts("en");
  for (const Language& language : kLanguages) {
    TextsByTerm texts = ShippedTexts(language.file);
    // The sizes must be compared before the loop, since texts[term] adds an empty entry for a
    // missing term. Equal sizes and no empty text together mean that both files hold the same
    // terms.
    EXPECT_EQ(texts.size(), english.size()) << language.name;
    for (const auto& [term, original] : english) {
      SCOPED_TRACE(language.name + " " + term);
      const std::string& text = texts[term];
      EXPECT_NE(text, "");
      // The vectors are compared in order, so "{0} of {1}" gives "0", "1" and a translation that
      // names {1} first would fail.
      EXPECT_EQ(Enclosed(text, "{", "}"), Enclosed(original, "{", "}"));
      // Just the number of coloured stretches is compared, because the words inside them are
      // translated.
      EXPECT_EQ(Enclosed(text, "<color=", "</color>").size(),
                Enclosed(original, "<color=", "</color>").size());
      EXPECT_THAT(Enclosed(WithoutTags(text), "<", ">"), IsEmpty()) << "a tag would be shown";
    }
  }
}

// Copies of the fonts in which one region's files stand in for the others', so that a character
// which only a neighbour has, and would draw in its own way, counts as missing.
void LinkFontsOfRegion(const std::filesystem::path& folder, const std::string& region) {
  // With region "ko", an entry named a_ja.x becomes a link of that same name to a_ko.x. The
  // replacement overwrites as many characters as `region` has, so the region codes in file names
  // must all have one length. A name without an underscore links to its own file.
  for (const auto& entry : std::filesystem::directory_iterator(kShipped / "fonts")) {
    std::string source = entry.path().filename();
    if (const std::size_t at = source.find('_'); at != source.npos) {
      source.replace(at + 1, region.size(), region);
    }
    create_symlink(kShipped / "fonts" / source, folder / entry.path().filename());
  }
}

// A letter of the Latin alphabets, which a regional face could lend only in a design of its own.
bool IsLatinLetter(char32_t code) {
  // Both ends of each range belong to it.
  constexpr std::pair<char32_t, char32_t> kBlocks[] = {
      {'A', 'Z'}, {'a', 'z'}, {0xC0, 0x24F}, {0x1E00, 0x1EFF}};
  // The signs × (0xD7) and ÷ (0xF7) lie inside the block from 0xC0 to 0x24F but are no letters, so
  // they are ruled out before the blocks are searched.
  return code != U'×' && code != U'÷' && std::ranges::any_of(kBlocks, [&](const auto& block) {
           return code >= block.first && code <= block.second;
         });
}

// `characters` must be the text of this same layout without its tags, since each glyph points into
// it by index; an index past its end makes `at` throw. Characters that are not Latin letters may
// come from any face.
void ExpectLatinLettersInTheLatinFace(const TextLayout& layout, std::u32string_view characters,
                                      Font font) {
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const char32_t code = characters.at(glyph.character);
    EXPECT_TRUE(!IsLatinLetter(code) || glyph.face == FontSet::LatinFace(font))
        << EncodeUtf8({&code, 1}) << " is lent to font " << static_cast<int>(font);
  }
}

TEST(ShippedTexts, EveryFontHasEveryCharacterInTheFormOfItsLanguage) {
  // Reads the shipped files as they are, with no region standing in for another, for the terms
  // that begin with LAN.
  Typesetter allRegions(kShipped / "fonts");
  for (const Language& language : kLanguages) {
    // Declared before the typesetter that reads from it, so that the folder outlives that
    // typesetter.
    const TempFolder folder;
    LinkFontsOfRegion(folder.path(), language.region);
    Typesetter ownRegion(folder.path());
    LoggedLines log;
    for (const auto& [term, text] : ShippedTexts(language.file)) {
      SCOPED_TRACE(language.name + " " + term);
      // Each language's name is written in that language.
      Typesetter& typesetter = term.starts_with("LAN") ? allRegions : ownRegion;
      // The layout gets the text with its markup, but its glyphs are matched with the characters
      // that remain once the tags are gone.
      const std::u32string characters = DecodeUtf8(WithoutTags(text));
      for (const Font font : {Font::Sans, Font::Bold, Font::Serif, Font::Typewriter}) {
        const TextLayout layout = typesetter.Layout(text, {font}, 400, language.name);
        ExpectLatinLettersInTheLatinFace(layout, characters, font);
      }
      // Checked inside the loop, so that a logged line fails under the trace of the language and
      // term that caused it.
      EXPECT_THAT(log.Take(), IsEmpty());
    }
  }
}

TEST(ShippedTexts, EachPageIsMarkedAsItsEpisodeSaysAndKeepsItsBoardWhenEnciphered) {
  const TextsByTerm boardTexts = ShippedTexts("cipher");
  for (int number = 0; number < kEpisodeCount; ++number) {
    const Episode& episode = EpisodeAt(number);
    // A text for the page after the last would be one that no episode shows: with a pageCount of
    // 3, page 4 must be absent. The loop below asks for pages 1 to 3, and `at` throws if one is
    // missing.
    EXPECT_FALSE(boardTexts.contains(PageTerm(number, episode.pageCount + 1))) << number;
    for (int page = 1; page <= episode.pageCount; ++page) {
      SCOPED_TRACE(PageTerm(number, page));
      const std::string& text = boardTexts.at(PageTerm(number, page));
      const BoardText board = ParseBoardText(text);
      EXPECT_EQ(board.isSecret, episode.IsSecret(page));
      // Holds both ways: a hint page needs at least one hint card, and any other page may have
      // none.
      EXPECT_EQ(std::ranges::any_of(board.cards, &BoardCard::isHint), episode.IsHint(page));
      if (!board.isSecret) continue;
      // Enciphering must not carry a page across the limit that IsLong draws, or the enciphered
      // page would differ in this from the plain one.
      EXPECT_EQ(ParseBoardText(Encipher_Mono(text, episode.alphabet, false)).IsLong(),
                board.IsLong());
    }
  }
}

// Whether the row that ends before card `next` ends in a capital standing alone with its point, as
// an initial does, while a word is still to come. A key letter is only a letter.
bool LeavesAnInitialBehind(const BoardText& board, int next, int columns) {
  // The symbol of a point is taken from the parser itself, once, and kept for later calls.
  static const FlapSymbol kPoint = ParseBoardText(".").cards.at(0).symbol;
  const auto& cards = board.cards;
  // Steps back over the blanks that fill the row's end, but not past its first card. With 10
  // columns and `next` at 20 the row is cards 10 to 19; if 18 and 19 are blank, the point is
  // sought at 17 and the letter at 16.
  int point = next - 1;
  while (point > next - columns && cards[point].symbol == kFlapBlank) --point;
  const int letter = point - 1;
  // The bounds check comes first: when the search ended at the row's first card, `letter` belongs
  // to the row before, or is -1 in the first row.
  if (letter < next - columns || cards[point].symbol != kPoint || cards[letter].symbol > kFlapZ ||
      cards[letter].isHint) {
    return false;
  }
  // A letter in the row's first column has no neighbour in its row, so this is asked before
  // cards[letter - 1] is read.
  const bool alone = letter == next - columns || cards[letter].followsGap ||
                     cards[letter - 1].symbol == kFlapBlank;
  // Blanks that merely fill up the board do not count as a word to come.
  return alone && std::any_of(cards.begin() + next, cards.end(),
                              [](const BoardCard& card) { return card.symbol != kFlapBlank; });
}

TEST(ShippedTexts, EveryBoardTextIsLegalAndSaysItsEnglishWordsUnsplit) {
  const TextsByTerm english = ShippedTexts("en");
  LoggedLines log;
  for (const auto& [term, text] : ShippedTexts("cipher")) {
    SCOPED_TRACE(term);
    const BoardText board = ParseBoardText(text);
    EXPECT_THAT(log.Take(), IsEmpty());
    // Compares the words in order, so the board may differ from the English text in case, marks
    // and spacing but not in wording.
    EXPECT_EQ(Words(text), Words(WithoutTags(english.at(term))));
    const int columns = board.Size().columns;
    // Visits the first card of each row from the second on: with 10 columns these are cards 10, 20
    // and so on, reported as rows 1, 2 and so on.
    for (int first = columns; first < std::ssize(board.cards); first += columns) {
      const BoardCard& card = board.cards[first];
      // A row may begin with a new word, with a blank, or after a blank; otherwise the word before
      // it was cut in two.
      EXPECT_TRUE(card.followsGap || card.symbol == kFlapBlank ||
                  board.cards[first - 1].symbol == kFlapBlank)
          << "a word runs on into row " << first / columns;
      EXPECT_FALSE(LeavesAnInitialBehind(board, first, columns))
          << "an initial is parted from its name at row " << first / columns;
    }
  }
}

TEST(ShippedTexts, NoRowWithItsGapsOutgrowsTheBoardsWell) {
  Player player(AtEpisode(3));
  player.frameSeconds = [] { return 0.35f; };  // only where the cards come to rest matters
  // The control belongs to the episode scene, so the player has to be started before `me` is read.
  AlphabetsControl& board = *AlphabetsControl::me;
  player.Wait(2);
  for (const auto& [term, text] : ShippedTexts("cipher")) {
    board.ShowStringOnFlipCard(text);
    player.Wait(0.7f);
    for (const FlipCardComp* card : board.tmpCards()) {
      const Rect place = card->node().CanvasRect();
      // Both corners inside the well mean that the whole card is. The first card outside ends the
      // test.
      ASSERT_TRUE(kBoardWell.Contains(place.min) && kBoardWell.Contains(place.max))
          << term << " has a card at " << place.max.x << ", " << place.max.y;
    }
  }
}

}  // namespace
}  // namespace oska
