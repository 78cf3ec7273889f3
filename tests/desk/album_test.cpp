#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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

// The luminance at points all over each of the nine numbers' boxes, finer than the window's pixels.
using NumberBoxes = std::array<std::vector<float>, 10>;

NumberBoxes DrawNumberBoxes(Player& player) {
  player.engine().Draw();
  NumberBoxes boxes;
  for (int slot = 1; slot <= 9; ++slot) {
    const Rect box = Album().ButtonTexts[slot]->node().CanvasRect();
    for (float x = box.min.x; x <= box.max.x; x += 0.25f) {
      for (float y = box.min.y; y <= box.max.y; y += 0.25f) {
        boxes[slot].push_back(Luminance(player.backend().PixelAt({x, y})));
      }
    }
  }
  return boxes;
}

// How each number stands out from what is behind it: its brightest point against that point drawn
// without the numbers, as (1 to 21) the contrast of text is measured.
std::array<float, 10> Contrasts(Player& player) {
  const NumberBoxes drawn = DrawNumberBoxes(player);
  std::vector<bool> wereActive;
  for (Label* label : Album().ButtonTexts)
    wereActive.push_back(std::exchange(label->node().active, false));
  const NumberBoxes behind = DrawNumberBoxes(player);
  for (int n = 0; n < kPictureSlotCount; ++n) Album().ButtonTexts[n]->node().active = wereActive[n];
  std::array<float, 10> contrasts{};
  for (int slot = 1; slot <= 9; ++slot) {
    contrasts[slot] = 1;
    for (std::size_t i = 0; i < drawn[slot].size(); ++i) {
      const float contrast = (drawn[slot][i] + 0.05f) / (behind[slot][i] + 0.05f);
      contrasts[slot] = std::max(contrasts[slot], contrast);
    }
  }
  return contrasts;
}

// A full slot's number reads clearly: 3 is the least contrast asked of large text. An empty one's
// is faint, so that the album shows which pictures are still to come, yet told from the album
// behind it: a tenth brighter at least (a number not drawn gives 1), and nearer to that than to a
// readable one (below the square root of 3, half way on contrast's scale). The empty ones are all
// alike, within a tenth: one that stood out would seem to hold something.
enum class Number : std::uint8_t { Full, Faint, Hidden };

constexpr auto Every = [](Number kind) { return [kind](int /*slot*/) { return kind; }; };

void ExpectNumbers(Player& player, std::string_view when, const std::function<Number(int)>& kind) {
  const std::array<float, 10> contrasts = Contrasts(player);
  std::vector<float> faint;
  for (int slot = 1; slot <= 9; ++slot) {
    const float contrast = contrasts[slot];
    const std::string what = fmt::format("{}, number {}", when, slot);
    switch (kind(slot)) {
      case Number::Full: EXPECT_GE(contrast, 3) << what; break;
      case Number::Faint:
        EXPECT_GE(contrast, 1.1f) << what;
        EXPECT_LE(contrast, std::sqrt(3.0f)) << what;
        faint.push_back(contrast);
        break;
      case Number::Hidden: EXPECT_LT(contrast, 1.01f) << what; break;
    }
  }
  if (faint.empty()) return;
  const auto [least, most] = std::ranges::minmax(faint);
  EXPECT_LE(most, least * 1.1f) << when << ", the faint numbers";
}

// No bubble lies over any of the nine numbers.
void ExpectNumbersClear(std::string_view when) {
  for (int slot = 1; slot <= 9; ++slot) {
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
  for (int slot = 1; slot <= 9; ++slot) {
    EXPECT_EQ(Album().ButtonTexts[slot]->fadeAlpha(), slot == 2 || slot == 3 ? 0.1f : 1) << slot;
  }
}

// The numbers that can be read, from the left of the top row.
std::vector<std::string> NumbersInSight() {
  std::vector<const Label*> lit;
  for (const Label* label : Album().ButtonTexts) {
    if (Visibility(label->node()) == 1 && !label->text().empty()) lit.push_back(label);
  }
  std::ranges::sort(lit, {}, [](const Label* label) {
    const Vec2 place = label->node().CanvasRect().Centre();
    return std::pair{-place.y, place.x};
  });
  std::vector<std::string> texts;
  for (const Label* label : lit) texts.push_back(label->text());
  return texts;
}

// Two of the pictures are mended there, and are numbered as they were.
TEST(Album, InItsOwnSceneNumbersEveryPictureFromOneToTen) {
  Player player({.firstScene = "EndingAlbum"});
  player.WaitUntil("the picture to find", [] { return Game().TouchStack == 0; });
  EXPECT_THAT(NumbersInSight(), ElementsAre("1", "2", "10", "3", "4", "9", "8", "7", "6", "5"));
  ExpectNumbers(player, "the last picture to find", Every(Number::Full));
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
  ExpectNumbers(player, "the card dealt",
                [](int slot) { return slot <= 3 ? Number::Full : Number::Faint; });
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

// After the prologue they flash, and are talked of while faint: there are only nine, and there is a
// gap between 2 and 3.
TEST(Album, ItsNumbersFlashAfterThePrologueAndCanBeReadFaintlyWhileTheyAreTalkedOf) {
  for (int language = 0; language < 4; ++language) {
    SCOPED_TRACE(language);
    Player player(AtEpisode(MainSceneControl::PROLOGUE, language));
    Settle(player);
    TakeClue(player);
    Solve(player);
    GoToPage(player, Desk().GetFullPage());
    player.Tap("TOOL_ALBUM");
    player.WaitUntil("the flash", [] { return Visibility(Album().ButtonTexts[1]->node()) == 1; });
    ExpectNumbers(player, "lit", Every(Number::Full));
    ReadUntil(player, "the gap to be talked of", [] {
      const auto& said = ChattingCanvasControl::me->madeList;
      return IsWaitingForTap() && !said.empty() &&
             said.back()->ChatText->text() == Translate("TUTO_CHAT_58");
    });
    ExpectNumbers(player, "talked of", Every(Number::Faint));
    ExpectNumbersClear("talked of");
    Settle(player);
    ExpectNumbers(player, "after", Every(Number::Faint));
  }
}

// The torn corner of picture 2 would show numbers 5 and 6 through it.
TEST(Album, ItsNumbersTellTheFullSlotsFromTheEmptyAndGiveWayToALargePicture) {
  Player player(AtEpisode(7));
  Browse(player);
  const auto byPicture = [](int slot) { return slot < 7 ? Number::Full : Number::Faint; };
  ExpectNumbers(player, "browsed", byPicture);
  player.Tap("Slot 2");
  Settle(player);
  ExpectNumbers(player, "under picture 2", Every(Number::Hidden));
  ClosePicture(player);
  ExpectNumbers(player, "closed", byPicture);
}

}  // namespace
}  // namespace oska
