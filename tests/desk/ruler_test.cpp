/*
 * Checks the desk ruler, a row of letter tiles above a sliding strip of letters, by dragging both
 * and comparing what is seen on the canvas. The fixture opens the ruler in a chosen episode, and
 * its helpers turn places into strings: the tiles from left to right, and the strip's letters
 * beneath them. A cipher alphabet can thus be read off as text and compared with an expected one.
 * Later fixtures start in the first and second logs, where the tiles behave differently.
 */
#include <gmock/gmock.h>

#include "desk/ruler_alphabet_comp.h"
#include "desk/ruler_control.h"
#include "support/moves.h"

namespace oska {
namespace {

const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr float kStep = RulerControl::kStep;

class DeskRuler : public testing::Test {
 protected:
  explicit DeskRuler(int episode = 3) : player_(AtEpisode(episode)) {
    Settle(player_);
    OpenTool(player_, "TOOL_RULER");
  }

  Vec2 PlaceOfTile(char letter) { return player_.PlaceOf(fmt::format("Tile {}", letter)); }

  // As they are seen, from the left.
  std::string Tiles() {
    // Sorts the alphabet by each tile's present x, so the result follows what is on the canvas and
    // not the ruler's own record of the order.
    std::string tiles = kAlphabet;
    std::ranges::sort(tiles, {}, [this](char letter) { return PlaceOfTile(letter).x; });
    return tiles;
  }

  // The strip's letter that stands exactly under each tile.
  std::string LettersUnderTiles() {
    std::string letters;
    // A tile adds a letter only if a label's centre is within 0.01 of its own. When the strip
    // rests between steps the string therefore comes out shorter than 26, and a comparison with a
    // whole alphabet fails.
    for (const char tile : Tiles()) {
      const float x = PlaceOfTile(tile).x;
      for (const auto& part : RulerControl::me->MovingPart->children()) {
        const auto label = part->Get<Label>();
        if (label && std::abs(part->CanvasRect().Centre().x - x) < 0.01f) letters += label->text();
      }
    }
    return letters;
  }

  // Drops the tile on the one now at `place`, counted from 0 at the left, and then waits for the
  // row to close up. The places are read afresh for each call, so calls can follow one another.
  void LayTile(char letter, int place) {
    player_.DragAt(PlaceOfTile(letter), PlaceOfTile(Tiles()[place]));
    player_.Wait(0.2f);
  }

  static const Label& Indicator() { return *RulerControl::me->IndicatorText; }

  Player player_;
};

TEST_F(DeskRuler, TheStripSnapsToWholeStepsAndStopsAtTwentyFive) {
  struct Case {
    float dragged;
    float x;
    const char* shown;
  };
  // The cases fit a drag that is rounded to whole units, with ties going to the even number, and
  // then cut towards zero to steps of 13. So 12.5 becomes 12 and no step, 12.6 becomes 13 and one;
  // 25.4 becomes 25 and still one, 25.5 becomes 26 and two. 400 would be 30 steps but stops at 25,
  // which is 325.
  constexpr Case kCases[] = {
      {12.4f, 0, "0"},   {12.5f, 0, "0"},      {12.6f, 13, "-1"}, {25.4f, 13, "-1"},
      {25.5f, 26, "-2"}, {-12.5f, 0, "0"},     {-13, -13, "+1"},  {-40, -39, "+3"},
      {400, 325, "-25"}, {-1000, -325, "+25"}, {0, 0, "0"},
  };
  const Vec2 start = player_.PlaceOf("Strip");
  player_.Press(start);
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.dragged);
    // Each move is measured from the same press and not from the case before, and its 5 units of
    // height must not show in the strip's position.
    player_.MoveTo(start + Vec2{each.dragged, 5});
    EXPECT_EQ(RulerControl::me->MovingPart->position.Get(), (Vec2{each.x, 0}));
    EXPECT_EQ(RulerControl::me->MovingPartShadow->x(), each.x);
    EXPECT_EQ(Indicator().text(), each.shown);
  }
}

TEST_F(DeskRuler, AtEveryStepEachTileHasTheLetterThatManyPlacesOnUnderIt) {
  const Vec2 start = player_.PlaceOf("Strip");
  player_.Press(start);
  for (int shift = -25; shift <= 25; ++shift) {
    player_.MoveTo(start - Vec2{kStep * static_cast<float>(shift), 0});
    EXPECT_EQ(std::stoi(Indicator().text()), shift);
    // Doubling the alphabet lets a window of 26 letters wrap round. A shift of 3 starts at D; a
    // shift of -1 gives 25 and starts at Z. Adding 26 first keeps the remainder from being
    // negative.
    EXPECT_EQ(LettersUnderTiles(), (kAlphabet + kAlphabet).substr((shift + 26) % 26, 26)) << shift;
  }
}

TEST_F(DeskRuler, TheShiftShowsOnlyDuringADragAndTheNextDragGoesOnFromIt) {
  EXPECT_EQ(Indicator().fadeAlpha(), 0);
  player_.Drag("Strip", {-2 * kStep, 0});
  const Vec2 start = player_.PlaceOf("Strip");
  player_.Press(start);
  player_.MoveTo(start - Vec2{kStep, 0});
  player_.Wait(0.5f);
  // The two steps of the earlier drag and the one of this drag add up to three, which puts D under
  // tile A.
  EXPECT_EQ(Indicator().text(), "+3");
  EXPECT_EQ(Indicator().fadeAlpha(), 1);
  player_.Release();
  player_.Wait(0.5f);
  EXPECT_EQ(Indicator().fadeAlpha(), 0);
  EXPECT_EQ(LettersUnderTiles()[0], 'D');
}

TEST_F(DeskRuler, TheRowClosesUpWhileATileIsStillUnderTheFinger) {
  const Vec2 second = PlaceOfTile('B');
  const Vec2 fifth = PlaceOfTile('E');
  player_.Press(second);
  // The finger is 60 below the row and 3 to the right of E's place. The tile keeps to the finger's
  // x, while C has already moved into the gap that B left.
  player_.MoveTo(fifth + Vec2{3, -60});
  player_.Wait(0.2f);
  EXPECT_EQ(PlaceOfTile('B').x, fifth.x + 3);
  EXPECT_EQ(PlaceOfTile('C'), second);
  // Far beyond the right end, so the released tile becomes the last in the row.
  player_.MoveTo({1000, 0});
  player_.Release();
  player_.Wait(0.2f);
  EXPECT_EQ(Tiles(), "ACDEFGHIJKLMNOPQRSTUVWXYZB");
  EXPECT_EQ(LettersUnderTiles(), kAlphabet);
}

TEST_F(DeskRuler, AKeywordAndAShiftPutEachWiresPlugUnderItsTile) {
  int place = 0;
  // Lays the keyword from the left, one place after another. Its letters must all differ, as there
  // is one tile for each.
  for (const char letter : std::string("VIGLANT")) LayTile(letter, place++);
  player_.Drag("Strip", {-11 * kStep, 0});
  const std::string tiles = Tiles();
  const std::string plugs = LettersUnderTiles();
  // Finds the wire's place in the tile row and reads the strip's letter at that same place. After
  // a shift of 11, V at place 0 has L under it and A at place 4 has P. `at` throws if a place lies
  // beyond the string.
  for (const auto& [wire, plug] : TruePairs(3)) EXPECT_EQ(plugs.at(tiles.find(wire)), plug) << wire;
}

TEST_F(DeskRuler, ResetHelpAndReopeningEachClearTheScratchWork) {
  for (const std::string_view button : {"Ruler/Reset", "Ruler/Help", "Ruler/Close"}) {
    SCOPED_TRACE(button);
    LayTile('Q', 0);
    player_.Drag("Strip", {5 * kStep, 0});
    ASSERT_EQ(Tiles()[0], 'Q');
    player_.Tap(button);
    Settle(player_);
    // Close leaves the ruler off, and it must be open again before its tiles can be read.
    if (!RulerControl::me->rulerIsOn) OpenTool(player_, "TOOL_RULER");
    player_.Wait(0.3f);
    EXPECT_EQ(Tiles(), kAlphabet);
    EXPECT_EQ(LettersUnderTiles(), kAlphabet);
  }
}

TEST_F(DeskRuler, HelpBringsTheRulerHomeBeforeItsReplay) {
  const Vec2 home = player_.PlaceOf("Ruler");
  // A point of the ruler clear of the strip and the tiles, so that the drag moves the whole ruler.
  const Vec2 rim = home + Vec2{-100, 28};
  player_.DragAt(rim, rim + Vec2{20, -50});
  EXPECT_EQ(player_.PlaceOf("Ruler"), (home + Vec2{20, -50}));
  player_.Tap("Ruler/Help");
  player_.Wait(0.25f);
  EXPECT_EQ(player_.PlaceOf("Ruler"), home);
  player_.WaitUntil("the replay", IsWaitingForTap);
}

class DeskRulerInFirstLog : public DeskRuler {
 protected:
  DeskRulerInFirstLog() : DeskRuler(1) {}
};

TEST_F(DeskRulerInFirstLog, TheTilesCannotBeTakenYet) {
  player_.DragAt(PlaceOfTile('Q'), PlaceOfTile('A'));
  EXPECT_EQ(Tiles(), kAlphabet);
}

class DeskRulerInSecondLog : public DeskRuler {
 protected:
  // The extra second lets the opening settle before a test looks at the tiles.
  DeskRulerInSecondLog() : DeskRuler(2) { player_.Wait(1); }
};

TEST_F(DeskRulerInSecondLog, TheKeywordTutorialComesOnceAndLeavesTheTilesFreeAndInOrder) {
  const RulerAlphabetComp& row = *RulerAlphabetComp::me;
  EXPECT_EQ(Tiles(), kAlphabet);
  LayTile('S', 0);
  EXPECT_EQ(Tiles()[0], 'S');
  for (const char letter : kAlphabet) {
    // The two sides are compared as truth values, so the keyword's letters must have the disabled
    // sprite and no other letter may.
    EXPECT_EQ(row.Alphabets_1[letter - 'A'].image->sprite == row.DisabledSprite,
              RulerAlphabetComp::kKeyword.find(letter) != std::string_view::npos)
        << letter;
  }

  player_.Tap("Ruler/Close");
  player_.Tap("TOOL_RULER");
  player_.Wait(1);
  EXPECT_TRUE(IsFree());
}

}  // namespace
}  // namespace oska
