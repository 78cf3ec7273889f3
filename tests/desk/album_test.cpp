#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "desk/album_comp.h"
#include "messenger/chatting_canvas_control.h"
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

float Luminance(Color c) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// Of a slot's number as drawn: its brightest point against the darkest in its box, as (1 to 21) the
// contrast of text is measured.
float Contrast(Player& player, int slot) {
  const Rect box = Album().ButtonTexts[slot]->node().CanvasRect();
  float darkest = 1;
  float brightest = 0;
  for (float x = box.min.x; x <= box.max.x; x += 0.5f) {
    for (float y = box.min.y; y <= box.max.y; y += 0.5f) {
      const float luminance = Luminance(player.backend().PixelAt({x, y}));
      darkest = std::min(darkest, luminance);
      brightest = std::max(brightest, luminance);
    }
  }
  return (brightest + 0.05f) / (darkest + 0.05f);
}

// The nine numbers can be read, and no bubble lies over any of them.
void ExpectNumbersReadable(Player& player, std::string_view when) {
  player.engine().Draw();
  for (int slot = 1; slot <= 9; ++slot) {
    EXPECT_GE(Contrast(player, slot), 3) << when << ", number " << slot;
    const Rect box = Album().ButtonTexts[slot]->node().CanvasRect();
    for (const ChatDetailListComp* bubble : ChattingCanvasControl::me->madeList) {
      EXPECT_TRUE(bubble->node().CanvasRect().Intersection(box).IsEmpty())
          << when << ", number " << slot << " under " << bubble->ChatText->text();
    }
  }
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

// After the prologue they are talked of: there are only nine, and there is a gap between 2 and 3.
TEST(Album, ItsNumbersCanBeReadWhileTheyAreTalkedOfAndAfter) {
  for (int language = 0; language < 4; ++language) {
    SCOPED_TRACE(language);
    Player player(AtEpisode(MainSceneControl::PROLOGUE, language));
    Settle(player);
    TakeClue(player);
    Solve(player);
    GoToPage(player, Desk().GetFullPage());
    player.Tap("TOOL_ALBUM");
    ReadUntil(player, "the gap to be talked of", [] {
      const auto& said = ChattingCanvasControl::me->madeList;
      return IsWaitingForTap() && !said.empty() &&
             said.back()->ChatText->text() == Translate("TUTO_CHAT_58");
    });
    ExpectNumbersReadable(player, "talked of");
    Settle(player);
    ExpectNumbersReadable(player, "after");
  }
}

}  // namespace
}  // namespace oska
