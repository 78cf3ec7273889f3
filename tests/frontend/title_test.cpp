/*
 * Works the title's menu by taps on named entries and by the back key, and checks which panel
 * stands once the movement has settled. Starting a game and quitting are timed to within a few
 * frames. The last tests turn to the button that unfolds a link, where a flurry of taps may open
 * one page and an unfit address none.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frontend/at_title.h"
#include "frontend/more_button_comp.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

using testing::ElementsAre;

TEST(Title, TakesNoInputUntilItIsRevealed) {
  Player player(AtTitle());
  player.Wait(3.2f);
  // Both inputs come before the reveal at 3.8 seconds. Had either been taken, Quit or Options
  // would stand there instead of First.
  player.PressBack();
  player.TapAt(player.PlaceOf("MENU_OPTIONS"));
  EXPECT_EQ(SettledPanel(player), "First");
  EXPECT_NEAR(Clock::Now(), 3.8, kFewFrames);
  EXPECT_EQ(player.CountHeard("track_0"), 1);
  EXPECT_THAT(MenuControl::me->VersionText->text(), testing::MatchesRegex("BUILD [0-9.]+"));
  EXPECT_EQ(Visibility(player.Find("MENU_QUIT")), 0);
}

TEST(Title, EachPanelIsLeftByItsOwnEntryWithAClickOrByTheBackKeyWithout) {
  struct Case {
    std::string entry, panel, back;
  };
  Player player(AtTitle());
  player.Tap("MENU_OPTIONS");
  ASSERT_EQ(SettledPanel(player), "Options");
  EXPECT_EQ(Visibility(player.Find("MENU_RESOLUTION")), 0);
  // The entry starts out hidden, and the loop below has to tap it like the others.
  RevealResolutionEntry();
  for (const auto& [entry, panel, back] : std::initializer_list<Case>{
           {"MENU_LANGUAGE", "Language", "MENU_BACK"},
           {"MENU_RESOLUTION", "Resolution", "MENU_BACK"},
           {"MENU_SOUND", "Sound", "MENU_BACK"},
           {"MENU_DELETE", "Delete", "MENU_NO"},
       }) {
    for (const bool byKey : {false, true}) {
      // Each round counts its own clicks: one for the entry, and a second if the way back is a tap
      // too.
      player.backend().ClearSounds();
      player.Tap(entry);
      ASSERT_EQ(SettledPanel(player), panel);
      // The panel's name is part of the path because three of the panels have a MENU_BACK.
      byKey ? player.PressBack() : player.Tap(fmt::format("{}/{}", panel, back));
      ASSERT_EQ(SettledPanel(player), "Options") << "from " << panel;
      EXPECT_EQ(player.CountHeard("click"), byKey ? 1 : 2);
    }
  }
  player.PressBack();
  player.PressBack();  // dropped: the panels are still moving
  EXPECT_EQ(SettledPanel(player), "First");
}

TEST(Title, TheBackKeyAsksBeforeItQuits) {
  for (const bool byKey : {false, true}) {
    Player player(AtTitle());
    SettledPanel(player);
    player.PressBack();
    player.Tap("Quit/MENU_NO");
    ASSERT_EQ(SettledPanel(player), "First");
    player.PressBack();
    ASSERT_EQ(SettledPanel(player), "Quit");
    // On the panel that asks, the back key counts as a yes.
    byKey ? player.PressBack() : player.Tap("Quit/MENU_YES");
    EXPECT_NEAR(SecondsUntil(player, [&] { return player.engine().HasQuit(); }), 4.6, kFewFrames);
  }
}

TEST(Title, PlayOpensWithTheChatOnlyForANewOrAFinishedGame) {
  // -1 is a new game and 10 a finished one. 0 and 9 are the two ends of what lies between.
  for (const auto& [finished, scene] :
       {std::pair{-1, "Chatting"}, {0, "Episode"}, {9, "Episode"}, {10, "Chatting"}}) {
    Player player({.firstScene = "Menu", .progress = {{"CHAPTER_OPEN", finished}}});
    player.Tap("MENU_PLAY");
    EXPECT_NEAR(SecondsUntil(player, [&] { return player.Scene() != "Menu"; }), 4.5, kFewFrames);
    EXPECT_EQ(player.Scene(), scene) << "with " << finished << " finished";
  }
}

TEST(Title, ReplaysTheChatWhateverTheProgress) {
  Player player({.firstScene = "Menu", .progress = {{"CHAPTER_OPEN", 4}}});
  player.Tap("MENU_OPTIONS");
  player.Tap("MENU_CHAT_AGAIN");
  player.WaitForScene("Chatting");
  EXPECT_EQ(Game().TouchStack, 0);
}

TEST(MoreButton, OpensThePageOnceForAFlurryOfTapsAndFoldsAwayWithTheTitle) {
  Player player(AtTitle());
  MoreButtonComp& more = *MoreButtonComp::me;
  more.InviteAddress = "https://example.org/oska";
  SettledPanel(player);
  EXPECT_FALSE(player.CanReach("More/Link"));
  player.Tap("More/Plus");
  for (int tap = 0; tap < 3; ++tap) player.Tap("More/Link");
  // One click for the plus and three for the link, though a single page opens.
  EXPECT_EQ(player.CountHeard("click"), 4);
  EXPECT_THAT(player.backend().OpenedUrls(), ElementsAre(more.InviteAddress));

  player.Tap("MENU_PLAY");
  player.Wait(2);
  EXPECT_FALSE(more.isSubOpened);
  EXPECT_EQ(Visibility(more.node()), 0);
}

TEST(MoreButton, LogsAnAddressThatIsNotOfTheWebAndOpensNothing) {
  Player player(AtTitle());
  player.Tap("More/Plus");
  const std::array addresses{"", "file:///etc/passwd", "https://", "https://a.org; reboot"};
  for (const char* address : addresses) {
    MoreButtonComp::me->InviteAddress = address;
    player.Tap("More/Link");
    // Keeps the taps apart. Taken as one flurry, as in the test above, they could log fewer than
    // four lines.
    player.Wait(0.5f);
  }
  EXPECT_EQ(player.CountLogged("Not opened"), addresses.size());
  EXPECT_THAT(player.backend().OpenedUrls(), testing::IsEmpty());
}

}  // namespace
}  // namespace oska
