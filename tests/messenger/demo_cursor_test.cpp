/*
 * Follows the hand of the tutorial's demonstrations frame by frame and checks where it presses,
 * what it carries and how it travels. A frame callback, set through WatchHand or by the test
 * itself, gathers what it sees into locals while Settle, TakeClue or ReadUntil drives the game.
 * The expectations afterwards read those locals, so the callback has to be in place before the
 * step that starts the demonstration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "desk/ruler_alphabet_comp.h"
#include "desk/ruler_control.h"
#include "episode/plugging_ani_comp.h"
#include "episode/wire_comp.h"
#include "messenger/panels.h"

namespace oska {
namespace {

// Calls `look` in each frame in which the hand is pressing, with the number of that press.
void WatchHand(Player& player, std::function<void(int press, Vec2 fingertip)> look) {
  // The count lives in the callback and rises only when the click image turns fully visible.
  // Starting from -1, the first press is 0, and a press held for many frames keeps its number.
  player.onFrame = [look = std::move(look), press = -1, wasDown = false]() mutable {
    const DemoCursor& hand = TutorialComp::me->Hand;
    const bool isDown = Visibility(hand.ClickCursorImage->node()) == 1;
    if (isDown && !wasDown) ++press;
    if (isDown) look(press, hand.CursorObject->ToCanvas().origin);
    wasDown = isDown;
  };
}

TEST(DemoCursor, SlidesTheStripAndWorksATruePairWithoutPluggingIt) {
  Player player(AtEpisode(0));
  const auto [wire, plug] = TruePairs(0).front();
  const std::string wireCell = fmt::format("Wire {}", wire);
  const std::string plugCell = fmt::format("Plug {}", plug);
  const std::vector<std::string> targets{"Strip", wireCell, wireCell, wireCell, plugCell, plugCell};
  std::set<int> presses;
  std::vector<float> holdsOnStrip;
  float slid = 0;
  WatchHand(player, [&](int press, Vec2 tip) {
    presses.insert(press);
    EXPECT_TRUE(player.Find(targets.at(press)).CanvasRect().Contains(tip)) << "press " << press;
    // The topmost node under the fingertip is the tutorial itself, so the wire or plug beneath is
    // not what a real touch there would reach.
    EXPECT_EQ(HitTest(player.engine().stage().root(), tip), &TutorialComp::me->node());
    if (press > 0) return;
    slid = RulerControl::me->MovingPart->x();
    // The fingertip's lead over the strip stays constant only if the two move together.
    holdsOnStrip.push_back(tip.x - slid);
  });
  Settle(player);
  TakeClue(player);

  // Six distinct presses, 0 to 5, also mean that the strip's press was seen, so front() below has
  // a value to give.
  ASSERT_EQ(presses.size(), targets.size());
  EXPECT_THAT(holdsOnStrip, testing::Each(testing::FloatNear(holdsOnStrip.front(), 0.01f)));
  EXPECT_FLOAT_EQ(slid, -2 * RulerControl::kStep);
  const TutorialComp& tutorial = *TutorialComp::me;
  EXPECT_LT(Distance(tutorial.TutorialWire->node().ToCanvas().origin, player.PlaceOf(wireCell)), 1);
  EXPECT_LT(Distance(tutorial.TutorialPlug->node().ToCanvas().origin, player.PlaceOf(plugCell)), 1);
  EXPECT_EQ(player.CountLogged("Correct Answer Count"), 0);
}

// The plugging leaves the hand where the unplugging begins; left anywhere else, the hand comes in
// there all the same, and glides from there to the plug.
TEST(DemoCursor, UnplugsFromWhereverTheHandWasLeft) {
  Player player(AtEpisode(0));
  std::optional<Vec2> leftAt;
  std::vector<Vec2> path;  // while it shows
  player.onFrame = [&] {
    const TutorialComp& tutorial = *TutorialComp::me;
    if (ShownPanel() != FourthCG) return;
    Node& hand = *tutorial.Hand.CursorObject;
    if (!leftAt) {
      leftAt = tutorial.firstPluggingPos;  // the demonstration waits for a tap yet
      hand.position.Set(*leftAt);
    }
    if (Visibility(tutorial.Hand.IdleCursorImage->node()) > 0) path.push_back(hand.position.Get());
  };
  Settle(player);
  TakeClue(player);

  ASSERT_TRUE(leftAt);
  ASSERT_GT(path.size(), 2);
  EXPECT_LT(Distance(path.front(), *leftAt), 1);
  float longestStep = 0;
  // A hand that vanished and reappeared elsewhere would show up here as one long step between
  // neighbouring frames.
  for (std::size_t i = 1; i < path.size(); ++i) {
    longestStep = std::max(longestStep, Distance(path[i - 1], path[i]));
  }
  EXPECT_LT(longestStep, 5);
  const Vec2 plug = TutorialComp::me->thirdPluggingPos;
  EXPECT_TRUE(std::ranges::any_of(path, [&](Vec2 at) { return Distance(at, plug) < 0.5f; }));
}

TEST(DemoCursor, CarriesEachTileOfTheKeywordToTheFrontAndTheRowIsThenPutBack) {
  Player player(AtEpisode(2));
  Settle(player);
  OpenLid(player, LidSide::Top);
  const auto tile = [&player](char letter) -> Node& {
    return player.Find(fmt::format("Tile {}", letter));
  };
  const auto row = [&tile] {
    std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::ranges::sort(letters, {}, [&tile](char letter) { return tile(letter).x(); });
    return letters;
  };
  constexpr std::string_view kKeyword = RulerAlphabetComp::kKeyword;
  int lastPress = -1;
  WatchHand(player, [&](int press, Vec2 tip) {
    lastPress = press;
    EXPECT_TRUE(tile(kKeyword.at(press)).CanvasRect().Contains(tip)) << "press " << press;
  });
  player.Tap("TOOL_RULER");
  // The desk may wait for a tap before the hand has pressed at all, so a wait counts only after a
  // press.
  ReadUntil(player, "the demonstration's end", [&] { return lastPress >= 0 && IsWaitingForTap(); });
  EXPECT_EQ(lastPress, 2);
  // The other tiles close up behind the keyword in their old order. The comparison relies on the
  // keyword having no A, B or C.
  EXPECT_THAT(row(), testing::StartsWith(std::string(kKeyword) + "ABC"));
  Settle(player);
  EXPECT_TRUE(std::ranges::is_sorted(row()));
}

}  // namespace
}  // namespace oska
