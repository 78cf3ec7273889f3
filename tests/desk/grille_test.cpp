/*
 * Lays the grille on the memo's page and compares the letters seen through its holes with the
 * reading given as a subtitle. LayOnMemo() places the grille relative to the memo, Turn() moves it
 * on to the next reading, and InkByCell() samples the drawn picture, so the holes are judged by
 * what a player sees. Other tests cover the distance at which the subtitle appears, the size the
 * two tools share, and the blinking hint.
 */
#include <gmock/gmock.h>

#include "assets/shipped.h"
#include "desk/grille_comp.h"
#include "desk/receipt_comp.h"
#include "platform/services.h"
#include "support/moves.h"

namespace oska {
namespace {

Vec2 At(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

const GrilleComp& Grille() { return *GrilleComp::me; }

// The ninth log has the grille's page as the memo's newest.
Launch WithGrillePage() { return AtEpisode(9); }

void Turn(Player& player) {
  player.Tap("Grille/Rotate");
  // The turn has to be over before the next tap, since a tap during a turn is ignored.
  player.Wait(0.4f);
}

class DeskGrille : public testing::Test {
 protected:
  // The launch can be passed in so that a derived fixture may change the preferences before the
  // game starts.
  explicit DeskGrille(const Launch& launch = WithGrillePage()) : player_(launch) {
    Settle(player_);
    OpenTool(player_, "TOOL_MEMO");
    OpenTool(player_, "TOOL_GRILLE");
  }

  // Puts the grille's middle that far from the memo's.
  void LayOnMemo(Vec2 offset) {
    // The way is worked out from where both tools are now, so calls can follow each other without
    // adding up.
    player_.Drag("grille_card", player_.PlaceOf("Memo") + offset - player_.PlaceOf("Grille"));
    player_.Wait(0.25f);
  }

  static bool ShowsSubtitle() { return Visibility(Grille().SubtitleText->node()) > 0; }

  // For each cell of the page's square of letters, how many of its sample points are drawn in ink.
  std::vector<int> InkByCell(int side) {
    // The pixels are read from this drawing, so it must come after every move.
    player_.engine().Draw();
    const Rect square = ReceiptComp::me->CH8_Image->node().CanvasRect();
    const float pitch = square.Size().x / static_cast<float>(side);
    std::vector<int> ink(side * side);
    for (int cell = 0; cell < side * side; ++cell) {
      // Cells are counted row by row from the top left, with y pointing up. With four to a side,
      // cell 5 is in column 1 and row 1: -5 / 4 is cut towards zero to -1, and the middle lies at
      // (1.5, -1.5) cells from the corner.
      const Vec2 middle = (At(cell % side, -cell / side) + Vec2{0.5f, -0.5f}) * pitch;
      // There are 21 by 21 points, reaching 10/36 of a cell from its middle, so the borders
      // between cells are left out.
      for (int x = -10; x <= 10; ++x) {
        for (int y = -10; y <= 10; ++y) {
          const Vec2 point = Vec2{square.min.x, square.max.y} + middle + At(x, y) * (pitch / 36);
          if (player_.backend().PixelAt(point).r < 0.33f) ++ink[cell];
        }
      }
    }
    return ink;
  }

  Player player_;
};

TEST_F(DeskGrille, AtBothSizesEachTurnUncoversExactlyTheLettersOfItsReading) {
  const std::vector<std::string> rows = ShippedJson("puzzles.json")["grille"]["letters"];
  const int side = static_cast<int>(rows.size());
  for (const bool isMagnified : {false, true}) {
    LayOnMemo({-220, 0});
    if (isMagnified) player_.Tap("Memo/Magnify");
    Settle(player_);
    // The grille is off the page here, which gives the full ink of each letter at this size to
    // compare with.
    const std::vector<int> bare = InkByCell(side);
    LayOnMemo({0, isMagnified ? -19.0f : -14.0f});
    // Four turns bring the grille round to where it began, so the second size starts at reading 0
    // too.
    for (int turn = 0; turn < 4; ++turn) {
      SCOPED_TRACE(fmt::format("magnified {}, turn {}", isMagnified, turn));
      const std::vector<int> seen = InkByCell(side);
      std::string uncovered;
      for (int cell = 0; cell < side * side; ++cell) {
        // A cell without ink counts as covered. A letter with 100 inked points when bare is whole
        // at 150, but 60 (partly hidden) or 250 (something dark over it) adds a '?', which spoils
        // the comparison.
        const bool isWhole = seen[cell] >= bare[cell] * 0.95 && seen[cell] < bare[cell] * 2;
        if (seen[cell] > 0) uncovered += isWhole ? rows[cell / side][cell % side] : '?';
      }
      std::string reading = Translate(fmt::format("Grille_{}", turn));
      EXPECT_TRUE(ShowsSubtitle());
      EXPECT_EQ(Grille().SubtitleText->text(), reading);
      // Spaces have no cell on the page, but the subtitle has them, so they go only after it has
      // been compared.
      std::erase(reading, ' ');
      EXPECT_EQ(uncovered, reading);
      Turn(player_);
    }
  }
}

TEST_F(DeskGrille, TheSubtitleShowsOnlyNearTheSpotOfEachSize) {
  const auto showsAt = [this](Vec2 offset) {
    LayOnMemo(offset);
    return ShowsSubtitle();
  };
  // The spot is 14 below the memo's middle and reaches 3 units sideways.
  EXPECT_TRUE(showsAt({2.99f, -14}));
  EXPECT_FALSE(showsAt({3.01f, -14}));
  EXPECT_TRUE(showsAt({0, -14}));
  player_.Tap("Memo/Magnify");
  Settle(player_);
  EXPECT_FALSE(ShowsSubtitle());
  // For the magnified memo the limit is 24 below the middle, 5 beyond the 19 at which the letters
  // were read above.
  EXPECT_TRUE(showsAt({0, -23.99f}));
  EXPECT_FALSE(showsAt({0, -24.01f}));
}

TEST_F(DeskGrille, TheSubtitleNeedsTheMemoOpenAtItsPageAndUnderIt) {
  player_.Tap("Memo/Previous");
  LayOnMemo({0, -14});
  EXPECT_FALSE(ShowsSubtitle());
  player_.Tap("Memo/Next");

  const Vec2 margin = player_.PlaceOf("Memo") + Vec2{-65, 0};
  player_.Press(margin);
  // Here the memo moves and the grille lies still: the subtitle goes when they are 10 apart and
  // returns when they meet again, without a touch on the grille.
  for (const float dragged : {-10.0f, 0.0f}) {
    player_.MoveTo(margin + Vec2{dragged, 0});
    player_.Wait(0.25f);
    EXPECT_EQ(ShowsSubtitle(), dragged == 0);
  }
  player_.Release();
  EXPECT_TRUE(player_.CanReach("Grille/Rotate")) << "the memo has come to lie on the grille";

  player_.Tap("Memo/Close");
  player_.Wait(0.5f);
  EXPECT_FALSE(ShowsSubtitle());
  // The grille is still open, so it is the missing memo that hides the subtitle.
  EXPECT_TRUE(Grille().grilleIsOn);
  LayOnMemo({0, -14});  // where the closed memo's page would be
  EXPECT_FALSE(ShowsSubtitle());
}

TEST_F(DeskGrille, EachOfThePairOpensAtTheOthersSizeAndTheGrilleKeepsItsTurn) {
  Turn(player_);
  player_.Tap("Memo/Magnify");
  player_.Tap("Memo/Close");
  OpenTool(player_, "TOOL_MEMO");
  // The memo was closed while large and comes back large, as the grille kept that size meanwhile.
  EXPECT_EQ(player_.Find("Memo").scale.Get(), 1.5f);

  player_.Tap("Grille/Close");
  player_.Tap("Memo/Shrink");
  OpenTool(player_, "TOOL_GRILLE");
  const Node& card = Grille().GrilleImage->node();
  EXPECT_EQ(card.scale.Get(), 1);
  // This is the one turn made at the start, kept through closing and resizing.
  EXPECT_EQ(card.rotation.Get(), -90);

  player_.Tap("Grille/Close");
  player_.Tap("Memo/Magnify");
  player_.Drag("Memo", {0, -40});  // off the tool bar
  OpenTool(player_, "TOOL_GRILLE");
  EXPECT_EQ(card.scale.Get(), 1.5f);
}

TEST_F(DeskGrille, ATapDuringATurnIsIgnored) {
  player_.Tap("Grille/Rotate");
  // This taps again while the first turn is under way; two counted taps would give a status of 2.
  Turn(player_);
  EXPECT_EQ(Grille().currentStatus, 1);
}

class DeskGrilleWithoutSubtitles : public DeskGrille {
 protected:
  DeskGrilleWithoutSubtitles() : DeskGrille(Settings()) {}

  // It is static because it is called to build the argument for the base class, before this
  // object's own part exists.
  static Launch Settings() {
    Launch launch = WithGrillePage();
    launch.preferences.emplace_back("Subtitle", 0);
    return launch;
  }
};

TEST_F(DeskGrilleWithoutSubtitles, TheReadingIsNotGivenAway) {
  LayOnMemo({0, -14});
  EXPECT_FALSE(ShowsSubtitle());
}

int CountBlinks(Player& player, float seconds) {
  int blinks = 0;
  bool wasLit = Visibility(Grille().RotateRed->node()) > 0;
  player.onFrame = [&] {
    const bool isLit = Visibility(Grille().RotateRed->node()) > 0;
    // The exchange comes first so that the state is stored in every frame. Only a change from dark
    // to lit counts, so a light already on at the start adds nothing.
    if (!std::exchange(wasLit, isLit) && isLit) ++blinks;
  };
  player.Wait(seconds);
  // The callback refers to locals of this function and must not outlive it.
  player.onFrame = nullptr;
  return blinks;
}

TEST(GrilleHint, BlinksFromThreeSecondsOnUntilTheFourthTurnAndOnceOnEachDevice) {
  const TempFolder device;
  Launch launch = WithGrillePage();
  // Both launches share this folder, which is how the second one knows that the hint has been
  // given.
  launch.dataFolder = device.path();
  for (const bool isFirstTime : {true, false}) {
    SCOPED_TRACE(isFirstTime);
    Player player(launch);
    Settle(player);
    OpenLid(player, LidSide::Top);
    player.Tap("TOOL_GRILLE");
    EXPECT_EQ(CountBlinks(player, 2.9f), 0);
    for (int turn = 0; turn < 4; ++turn) {
      EXPECT_EQ(CountBlinks(player, 1.4f), isFirstTime ? 2 : 0);
      Turn(player);
    }
    EXPECT_EQ(CountBlinks(player, 2), 0);
    EXPECT_EQ(Visibility(Grille().RotateRed->node()), 0);
  }
}

}  // namespace
}  // namespace oska
