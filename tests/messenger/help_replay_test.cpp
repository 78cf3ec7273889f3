/*
 * Replays the tutorial's panels on request, from the menu for the board and from the ruler's own
 * button for the ruler, and checks which are shown and how the desk is left. Each test compares
 * what ReadPanels returns with the start of a tour, cut by UpTo at the last panel expected.
 * Passing a panel to ReadPanels leaves the replay there through the exit button.
 */
#include <gtest/gtest.h>

#include "desk/ruler_control.h"
#include "desk/top_item_comp.h"
#include "frontend/in_game_menu_comp.h"
#include "messenger/panels.h"

namespace oska {
namespace {

const Panels kBoardTour{FirstCG, SecondCG,    BeforeThirdCG, ThirdCG,    FourthCG,
                        FifthCG, UnplugAllCG, EleventhCG,    SubtitleCG, TwelvethCG};
const Panels kRulerTour{SixthCG, SeventhCG, EighthCG, NinethCG, TenthCG};

Panels UpTo(const Panels& tour, TutorialPanel last) {
  // The last panel is included: cut at EighthCG, the ruler's tour is SixthCG, SeventhCG, EighthCG.
  // `last` has to be in the tour, since the cut is made one past the place where it is found.
  return {tour.begin(), std::ranges::find(tour, last) + 1};
}

void AskMenuForHelp(Player& player) {
  player.Tap("MenuButton");
  player.Tap("MENU_HELP");
}

TEST(MenuHelp, ShowsOnlyWhatThePlayerHasMetAndLeavesTheDeskShut) {
  // Episode 1 gets the first seven panels and episode 3 all ten.
  for (const auto& [episode, last] : {std::pair{1, UnplugAllCG}, {3, TwelvethCG}}) {
    SCOPED_TRACE(episode);
    Player player(AtEpisode(episode));
    Settle(player);
    AskMenuForHelp(player);
    EXPECT_EQ(ReadPanels(player), UpTo(kBoardTour, last));
    EXPECT_TRUE(LidComp::me->Lid_Top_IsOn && LidComp::me->Lid_Bottom_IsOn);
    EXPECT_FALSE(TopItemComp::me->IsShown(TopItemSlot::Encoded));
    EXPECT_FALSE(InGameMenuComp::me->isMenuOn);
    EXPECT_EQ(player.CountHeard("plug"), 0) << "a replay has no demonstrations";
    EXPECT_TRUE(IsTutorialPutAway());
  }
}

// One desk for all: a request to leave that was left over would cut the next replay short.
TEST(MenuHelp, CanBeLeftAtEachPanelThatOffersTheWayOut) {
  Player player(AtEpisode(3));
  Settle(player);
  for (const TutorialPanel panel : kBoardTour) {
    // The exit button can't be reached on this panel.
    if (panel == SecondCG) continue;
    SCOPED_TRACE(TutorialComp::me->Panels[panel]->node().name());
    OpenLid(player, LidSide::Bottom);
    AskMenuForHelp(player);
    EXPECT_EQ(ReadPanels(player, panel), UpTo(kBoardTour, panel));
    EXPECT_TRUE(LidComp::me->Lid_Top_IsOn);
    // The lid opened above is still open only when the replay is left at its first panel; by the
    // later ones it has been shut.
    EXPECT_EQ(LidComp::me->Lid_Bottom_IsOn, panel != FirstCG);
    EXPECT_TRUE(IsTutorialPutAway());
  }
}

TEST(MenuHelp, KeepsASwitchThatWasOnOfferAndHidesTheWayOutOverTheWheels) {
  Player player(AtEpisode(3));
  Settle(player);
  GoToChapter(player, 1);
  GoToPage(player, 15);
  AskMenuForHelp(player);
  ReadUntil(player, "the wheels' panel", [] { return ShownPanel() == SecondCG; });
  EXPECT_FALSE(player.CanReach("HELP_LEAVE"));
  Settle(player);
  EXPECT_TRUE(TopItemComp::me->IsShown(TopItemSlot::Encoded));
}

TEST(MenuHelp, LeavesTheAlbumWithinReachOnTheLastPage) {
  for (const TutorialPanel leaveAt : {FirstCG, ThirdCG, TwelvethCG}) {
    SCOPED_TRACE(static_cast<int>(leaveAt));
    Player player(AtEpisode(3));
    Settle(player);
    Solve(player);
    GoToPage(player, Desk().GetFullPage());
    AskMenuForHelp(player);
    ReadPanels(player, leaveAt);
    player.Tap("TOOL_ALBUM");
    player.WaitUntil("the reward", [&] { return player.CanReach("Slot 0"); });
  }
}

TEST(RulerHelp, EndsOrIsLeftWithTheRulerAtHomeAndTheRightLessonNoted) {
  struct Case {
    int episode;  // keywords are not met before the second
    std::optional<TutorialPanel> leaveAt;
    TutorialPanel last;
    std::string noted;
  };
  // In episode 1 the tour ends at EighthCG and notes ITEM_14. In episode 3 leaving before EighthCG
  // notes ITEM_14, and reaching it is enough for ITEM_15.
  for (const Case& c : std::initializer_list<Case>{
           {1, {}, EighthCG, "ITEM_14"},
           {1, EighthCG, EighthCG, "ITEM_14"},
           {3, {}, TenthCG, "ITEM_15"},
           {3, SixthCG, SixthCG, "ITEM_14"},
           {3, SeventhCG, SeventhCG, "ITEM_14"},
           {3, EighthCG, EighthCG, "ITEM_15"},
           {3, NinethCG, NinethCG, "ITEM_15"},
       }) {
    SCOPED_TRACE(testing::Message() << "episode " << c.episode << ", last panel " << +c.last);
    Player player(AtEpisode(c.episode));
    Settle(player);
    OpenTool(player, "TOOL_RULER");
    const Vec2 home = player.PlaceOf("Strip/Letters");
    player.Drag("Strip", {-40, 0});
    player.Tap("Ruler/Help");
    EXPECT_EQ(ReadPanels(player, c.leaveAt), UpTo(kRulerTour, c.last));
    // The two counts together say that one lesson was noted and that it was the right one; the
    // second alone would miss another noted beside it.
    EXPECT_EQ(player.CountLogged("in the key of"), 1);
    EXPECT_EQ(player.CountLogged("in the key of " + c.noted), 1);
    EXPECT_TRUE(RulerControl::me->rulerIsOn);
    EXPECT_EQ(player.PlaceOf("Strip/Letters"), home);
    EXPECT_TRUE(IsTutorialPutAway());
  }
}

}  // namespace
}  // namespace oska
