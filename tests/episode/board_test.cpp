/*
 * Checks the board of flip cards: the order in which a card runs through its symbols, how text
 * becomes cards, gaps, quotes and colours, how the board changes size, and the clatter it makes.
 * The tests lay a text and then step through frames or wait for the cards to rest. The fixture
 * starts from a blank short board; the last test uses the credits scene, where there is no desk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/palette.h"
#include "episode/alphabets_control.h"
#include "episode/flap_sound_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

using testing::ElementsAre;

// At a free desk, with a blank short board.
class Board : public testing::Test {
 protected:
  Board() {
    Settle(player_);
    Show("");
  }

  static void Lay(std::string_view text) { AlphabetsControl::me->ShowStringOnFlipCard(text); }
  static FlipCardComp& Card(int index) { return *AlphabetsControl::me->tmpCards()[index]; }
  // How far a card stands from its own original place; gaps in a text show up here.
  static float Shift(int index) { return Card(index).node().x() - Card(index).OriginalX; }
  static Color Ink(int index) { return Card(index).node().Get<FlapView>()->ink.Get(); }

  // The wait outlasts a change of the board's size, which can hold input for up to 0.6 seconds.
  std::string Show(std::string_view text) {
    Lay(text);
    player_.Wait(0.6f);
    return SettledBoard(player_);
  }

  // The symbols that the first card shows on its way to the text's.
  std::vector<FlapSymbol> WayTo(std::string_view text) {
    // Keeps a symbol only when it differs from the one before, so frames without a flip add
    // nothing. The list opens with what the card shows once the text is laid, so the symbol it
    // started from is not in it: from the blank, C gives 0, 1, 2.
    Lay(text);
    std::vector way{Card(0).CurrentNum};
    while (Card(0).IsFlipping()) {
      player_.Frame();
      if (Card(0).CurrentNum != way.back()) way.push_back(Card(0).CurrentNum);
    }
    return way;
  }

  Player player_{AtEpisode(3)};
};

TEST_F(Board, FlipsThroughTheAlphabetInOrderAndReachesPunctuationThroughTheBlank) {
  EXPECT_THAT(WayTo("C"), ElementsAre(0, 1, 2));
  Show("Y");
  EXPECT_THAT(WayTo("!"), ElementsAre(kFlapZ, kFlapBlank, 28));
  player_.Wait(0.5f);
  EXPECT_THAT(WayTo("B"), ElementsAre(kFlapBlank, 0, 1));

  Lay("A");
  // A lies just behind B, so the card has to go almost all the way round, through Z and the blank.
  EXPECT_NEAR(SecondsUntil(player_, [] { return !Card(0).IsFlipping(); }), 1, 0.25);
}

TEST_F(Board, OpensAQuoteAtAWordsStartAndClosesItAnywhereElse) {
  Show(R"("it's &'a&'")");
  std::vector<FlapSymbol> quotes;
  // Spaces and & take no card, so the nine cards are the letters and the quotes. The quote at 5
  // opens because a space comes before its &; the one at 7 follows a letter and closes, with the
  // same symbol as the apostrophe at 3.
  for (const int index : {0, 3, 5, 7, 8}) quotes.push_back(Card(index).CurrentNum);
  EXPECT_THAT(quotes, ElementsAre(32, 33, 31, 33, 34));
}

TEST_F(Board, MovesTheRestOfARowOverAGapButNotTheNextRow) {
  // Two spaces together make a single gap of 10, from B onwards. The gap before K adds another 10,
  // which L shows as 20. The space before M falls at the end of the twelve-card row, so the next
  // row starts at 0.
  Show("A  &B&CDEFGHIJ KL MN");
  EXPECT_THAT((std::array{Shift(0), Shift(1), Shift(9), Shift(11), Shift(12), Shift(13)}),
              ElementsAre(0, 10, 10, 20, 0, 0));
  Show("");
  EXPECT_EQ(Shift(11), 0);
}

TEST_F(Board, ColoursHintsAndSecretsAlsoOnCardsThatNeedNotFlip) {
  Show("C&C&C");
  EXPECT_THAT((std::array{Ink(0), Ink(1), Ink(2)}), ElementsAre(kWhite, HintColor, kWhite));
  // The first two cards already show C and do not flip, yet they must change colour. A leading #
  // overrides the colour that the & pair would give.
  Show("#C&C&D");
  EXPECT_THAT((std::array{Ink(0), Ink(1), Ink(2)}), testing::Each(SecretColor));
}

TEST_F(Board, ChangesSizeBetweenSixtyAndSixtyOneCardsAndHoldsInputMeanwhile) {
  struct Case {
    std::size_t cards;
    double locked;
    float scale;
    float lastCardShows;
  };
  const AlphabetsControl& board = *AlphabetsControl::me;
  for (const Case& each :
       {Case{60, 0, 1, 0}, {61, 0.6, 0.75f, 1}, {112, 0, 0.75f, 1}, {60, 0.55, 1, 0}}) {
    SCOPED_TRACE(each.cards);
    // The leading & and space take no card, so the limit is shown to count cards and not
    // characters.
    const std::string text = "& " + std::string(each.cards, 'A');
    Lay(text);
    EXPECT_NEAR(SecondsLocked(player_), each.locked, 0.03);
    EXPECT_EQ(SettledBoard(player_), CardsOf(text));
    EXPECT_EQ(board.node().scale.Get(), each.scale);
    EXPECT_EQ(Visibility(board.FlipCards_Long.back()->node()), each.lastCardShows);
    EXPECT_EQ(Visibility(board.FlipCards.back()->node()), 1);
  }
}

TEST_F(Board, TouchesNoCardBeyondTheLastForATrailingSpace) {
  for (const BoardSize size : {kShortBoard, kLongBoard}) {
    const std::string full(size.CardCount(), 'B');
    // The space after the last card would move a card that does not exist.
    EXPECT_EQ(Show(full + " "), full);
    EXPECT_EQ(Shift(size.CardCount() - 1), 0);
  }
}

TEST_F(Board, ShowsABlankForWhatItLacksAndDropsWhatDoesNotFit) {
  // The literal is split because a hex escape takes in every hex digit after it, and C is one. The
  // digit, the two bytes of é together and the stray byte become one blank apiece, which makes
  // three log entries.
  EXPECT_EQ(Show("A7Bé\xff"
                 "C"),
            CardsOf("A/B//C"));
  EXPECT_EQ(player_.CountLogged("The board has no card for"), 3);

  const std::string full(kLongBoard.CardCount(), 'A');
  EXPECT_EQ(Show(full + "BCD"), full);
  EXPECT_EQ(player_.CountLogged("The board has no room for the last 3 cards"), 1);
}

TEST_F(Board, ClattersAsLoudAsThereAreCardsMovingUnlessThatIsProhibited) {
  const AudioSource& clatter = *FlapSoundComp::me->node().Get<AudioSource>();
  // Fills the long board with 56 cards that arrive in one step and 56 that travel on to Z, so the
  // volume reflects the second half alone.
  Lay(std::string(56, 'A') + std::string(56, 'Z'));
  EXPECT_FLOAT_EQ(clatter.volume.Get(), 0.06f) << "those bound for A are there in one step";
  WaitForBoard(player_);
  player_.Wait(0.5f);
  EXPECT_EQ(clatter.volume.Get(), 0);

  player_.backend().ClearSounds();
  FlapSoundComp::me->isSoundProhibited = true;
  Show("M");
  EXPECT_EQ(player_.CountHeard("flap_loop"), 0);
}

TEST(BoardInTheCredits, ShowsASecretTextWithNoDeskToAskAndMovesNoCard) {
  Player player({.firstScene = "Credits"});
  // Makes sure that the scene really has no desk, since the secret mark must not lead the board to
  // ask for one.
  ASSERT_EQ(MainSceneControl::me, nullptr);
  AlphabetsControl::me->ShowStringOnFlipCard("#AB CD");
  EXPECT_EQ(SettledBoard(player), CardsOf("ABCD"));
  // The space in the text would shift cards on a desk; here they must all keep their places.
  for (const FlipCardComp* card : AlphabetsControl::me->FlipCards) {
    EXPECT_EQ(card->node().x(), card->OriginalX);
  }
}

}  // namespace
}  // namespace oska
