#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desk/album_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

using testing::Contains;
using testing::ElementsAre;

const AlbumComp& Album() { return *AlbumComp::me; }

std::vector<int> Shown(const auto& parts) {
  std::vector<int> slots;
  for (int n = 0; n < kPictureSlotCount; ++n) {
    if (parts[n] && Visibility(parts[n]->node()) == 1) slots.push_back(n);
  }
  return slots;
}

void Browse(Player& player) {
  Settle(player);
  OpenTool(player, "TOOL_ALBUM");
}

void EarnCard(Player& player) {
  Settle(player);
  Solve(player);
  GoToReward(player);
}

void ClosePicture(Player& player) {
  player.Tap("PictureView/Close");
  Settle(player);
}

TEST(Album, HoldsAPictureForEachFinishedEpisode) {
  for (const auto& [episode, slots] : std::vector<std::pair<int, std::vector<int>>>{
           {1, {}},
           {4, {1, 2, 3}},
           {10, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
           {MainSceneControl::ENDING, {1, 4, 5, 6, 7, 8, 10, 11, 12, 13}},
       }) {
    SCOPED_TRACE(episode);
    const Player player(AtEpisode(episode));
    EXPECT_EQ(Shown(Album().ButtonCGs), slots);
    EXPECT_EQ(Album().ButtonTexts[kLastPicture]->fadeAlpha(), episode == MainSceneControl::ENDING);
  }
}

TEST(Album, StartsInItsOwnSceneWithNoDeskToAsk) {
  Player player({.firstScene = "EndingAlbum"});
  ASSERT_EQ(MainSceneControl::me, nullptr);
  EXPECT_THAT(Shown(Album().ButtonCGs), ElementsAre(1, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

TEST(Album, IsBrowsedOutOfReachOfTheDeskAndLeavesItAsItWas) {
  Player player(AtEpisode(4));
  Settle(player);
  GoToPage(player, 3);
  OpenLid(player, LidSide::Top);
  player.Tap("TOOL_ALBUM");
  EXPECT_NEAR(SecondsLocked(player), 1.5, kFewFrames);
  EXPECT_NEAR(player.PlaceOf("Album").y, 0, 0.01f);
  player.Frame();
  for (const char* control : {"PageWheel/Next", "Dot 1", "BottomLid/Open", "Slot 4"}) {
    EXPECT_FALSE(player.CanReach(control)) << control;
  }

  player.Tap("Slot 2");
  EXPECT_NEAR(SecondsLocked(player), 0.8, kFewFrames);
  player.Frame();
  EXPECT_THAT(Shown(Album().BigPicImages), ElementsAre(2));
  EXPECT_TRUE(Album().BaseImage_2->enabled);
  EXPECT_FALSE(player.CanReach("arrow_down"));
  ClosePicture(player);
  EXPECT_THAT(Shown(Album().ButtonCGs), ElementsAre(1, 2, 3));

  player.Tap("arrow_down");
  EXPECT_NEAR(SecondsLocked(player), 1.8, kFewFrames);
  player.Tap("PageWheel/Next");
  EXPECT_EQ(Desk().CurrentPageNum, 4);
  EXPECT_EQ(player.CountLogged("Saved file : "), 0);
  CloseLid(player, LidSide::Top);
  EXPECT_TRUE(player.CanReach("MenuButton"));
}

TEST(Reward, IsSavedOnlyOnceTheCardHasShownItsPicture) {
  Player player(AtEpisode(3));
  EarnCard(player);
  EXPECT_EQ(player.PlaceOf("Slot 0"), player.PlaceOf("Slot 3"));
  player.Tap("Slot 0");
  player.Wait(5.5f);
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", 2)));
  player.Wait(0.3f);
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", 3)));
  EXPECT_THAT(Shown(Album().BigPicImages), ElementsAre(3));
  EXPECT_EQ(player.CountHeard("album_reveal"), 1);
}

TEST(Reward, IsLostWithTheEpisodeIfTheGameEndsBeforeThat) {
  const TempFolder folder;
  {
    Launch launch = AtEpisode(3);
    launch.dataFolder = folder.path();
    Player player(launch);
    EarnCard(player);
    player.Tap("Slot 0");
    player.Wait(5);
  }
  const Player again({.dataFolder = folder.path(), .firstScene = "Episode"});
  EXPECT_EQ(Desk().CurrentEpisode, 3);
  EXPECT_FALSE(AchievementService().IsUnlocked("ACH_3"));
}

TEST(Reward, CannotBePassedByLookingAtAnotherPicture) {
  Player player(AtEpisode(3));
  EarnCard(player);
  player.Tap("Slot 1");
  ClosePicture(player);
  EXPECT_FALSE(player.CanReach("arrow_down"));

  player.Tap("Slot 0");
  ClosePicture(player);
  EXPECT_THAT(Shown(Album().ButtonCGs), ElementsAre(1, 2, 3));
  EXPECT_TRUE(player.CanReach("arrow_down"));
}

TEST(Reward, LeavesADarkAlbumThatCoversNoDeskAndIsLitAgainForBrowsing) {
  Player player(AtEpisode(3));
  EarnCard(player);
  TakeReward(player);
  const Node& dark = Album().BackgroundBlack->node();
  EXPECT_EQ(Visibility(dark), 1);
  EXPECT_GE(dark.CanvasRect().min.y, kCanvas.max.y);

  Browse(player);
  EXPECT_EQ(Visibility(dark), 0);
  EXPECT_TRUE(player.CanReach("Slot 3"));
}

}  // namespace
}  // namespace oska
