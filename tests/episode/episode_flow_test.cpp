/*
 * Plays whole stretches of the game, from a title card through reading, solving and reward to the
 * next episode, and checks desk, board, sounds and stored progress on the way. A player starts
 * from a save at a given episode, and shared expectations describe how a fresh desk looks. The
 * parameterised test runs the main path for episodes 1 to 9; the others take up the title card,
 * solving from another chapter, the last page's timed offer and leaving by the menu.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desk/receipt_comp.h"
#include "episode/cipher.h"
#include "episode/front_text_control.h"
#include "episode/plug_dragging_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

using testing::Contains;

// Indexed by episode: the page on which its cipher text and its strip first appear.
constexpr std::array kLandingPages{15, 15, 11, 13, 4, 15, 8, 9, 18, 8, 15};
// A lamp burns out in logs 2, 5, 8 and 10.
constexpr std::array kFreshLamps{".....", ".....", "x....", "x....", "x....", "xx...",
                                 "xx...", "xx...", "xxx..", "xxx..", "xxxx."};

void ExpectFreshDesk(Player& player, int episode) {
  EXPECT_EQ(Desk().CurrentEpisode, episode);
  EXPECT_FALSE(Desk().IsSolved);
  EXPECT_EQ(player.TextOf("Narration"), Translate(fmt::format("TITLE_{}", episode)));
  EXPECT_EQ(SettledBoard(player), CardsOf(PlainPage(episode, 1)));
  // Sorted entries mean that each wire is in its own plug, so no pair has been left connected.
  EXPECT_TRUE(std::ranges::is_sorted(PlugDraggingComp::me->AlphabetDic));
  EXPECT_EQ(Lamps(), kFreshLamps[episode]);
  EXPECT_TRUE(player.CanReach("TopLid/Open"));
  EXPECT_TRUE(player.CanReach("BottomLid/Open"));
  // An input lock left over from the episode before would show here.
  EXPECT_EQ(Game().TouchStack, 0);
}

class FromASaveAt : public testing::TestWithParam<int> {};

TEST_P(FromASaveAt, TheEpisodeIsReadSolvedAndRewardedAndLeadsToTheNext) {
  const int episode = GetParam();
  const int landing = kLandingPages[episode];
  Player player(AtEpisode(episode));
  Settle(player);
  ExpectFreshDesk(player, episode);

  while (Desk().CurrentPageNum < landing) {
    // The strip must not be ready on any page before the landing page, so every page on the way is
    // checked.
    EXPECT_FALSE(ReceiptComp::me->isPaperReady);
    player.Tap("PageWheel/Next");
  }
  EXPECT_TRUE(ReceiptComp::me->isPaperReady);
  const std::string plain = PlainPage(episode, landing);
  EXPECT_EQ(SettledBoard(player),
            CardsOf(Encipher_Mono(plain, EpisodeAt(episode).alphabet, false)));

  // Leaves the landing page first, so that the plain text seen after the solve shows that solving
  // leads back to it.
  GoToPage(player, 1);
  Solve(player);
  EXPECT_EQ(SettledBoard(player), CardsOf(plain));

  GoToReward(player);
  TakeReward(player);
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", episode)));
  // Reads the file afresh, so the check is on what was really stored and not on what the game
  // holds in memory.
  const Achievements stored(System().DataFolder() / "achievements.json");
  EXPECT_TRUE(stored.IsUnlocked(fmt::format("ACH_{}", episode)));
  EXPECT_FALSE(stored.IsUnlocked(fmt::format("ACH_{}", episode + 1)));
  ExpectFreshDesk(player, episode + 1);
}

// The upper end of the range is left out, so the last run is episode 9, which leads on to 10.
INSTANTIATE_TEST_SUITE_P(Episode, FromASaveAt, testing::Range(1, 10),
                         testing::PrintToStringParamName());

TEST(TitleCard, KeepsInputOffTheDeskFromTheFirstFrameUntilItIsTappedAway) {
  Player player(AtEpisode(4));
  // Checked again in every frame, so even a single frame in which the desk can be reached fails
  // the test.
  player.onFrame = [&player] { ASSERT_FALSE(player.CanReach("PageWheel/Next")); };
  player.TapAt({});  // too early to count
  EXPECT_NEAR(SecondsUntil(player, IsWaitingForTap), 4.1, kFewFrames);
  EXPECT_EQ(player.CountHeard("title_impact"), 1);

  const Node& title = FrontTextControl::me->ThoughtText->node();
  const float rest = title.y();
  // Holding the finger down only presses the title lower; it is the release that sends the card
  // away.
  player.Press({});
  player.Wait(2);
  EXPECT_LT(title.y(), rest);
  EXPECT_TRUE(IsWaitingForTap());

  // Has to be switched off before the release, because the desk becomes reachable once the card
  // has gone.
  player.onFrame = nullptr;
  player.Release();
  EXPECT_EQ(title.y(), rest);
  EXPECT_NEAR(
      SecondsUntil(player, [] { return !FrontTextControl::me->node().group()->blocksPointer; }),
      1.1, kFewFrames);
}

TEST(TitleCard, IsLeftOutOnceTheGameIsFinished) {
  Player player(AtEpisode(MainSceneControl::ENDING));
  player.WaitUntil("the desk, without a tap", IsFree);
  EXPECT_EQ(player.CountHeard("title_impact"), 0);
  EXPECT_EQ(player.CountHeard("track_0"), 1);
  // A finished game opens at the preface's first page, already in plain text.
  EXPECT_EQ(SettledBoard(player), CardsOf(PlainPage(0, 1)));
}

TEST(Solving, FromAnEarlierChapterSaysSoAndThenLandsOnTheFirstSecretPage) {
  Player player(AtEpisode(4));
  Settle(player);
  GoToChapter(player, 3);
  // Connects the five true pairs of episode 4 while chapter 3 is on view, so the waits below are
  // counted from the last plug.
  for (int i = 0; i < 5; ++i) Connect(player, TruePairs(4)[i]);

  player.Wait(3.4f);
  // Each slash stands for a blank card: two empty rows of twelve, then three blanks that bring the
  // word to the middle of the third row.
  EXPECT_EQ(BoardShows(), CardsOf("//////////// //////////// ///SOLVED"));
  EXPECT_NEAR(SecondsUntil(player, [] { return Desk().CurrentChapterNum == 4; }), 2.6, kFewFrames);
  EXPECT_EQ(SettledBoard(player), CardsOf(PlainPage(4, 4)));

  GoToPage(player, 5);
  EXPECT_FALSE(ReceiptComp::me->isPaperReady) << "no clue is printed for what is solved";
}

TEST(LastPage, OffersNothingUnlessItEndsTheSolvedEpisode) {
  Player player(AtEpisode(3));
  Settle(player);
  GoToPage(player, 28);
  Solve(player);
  GoToChapter(player, 2);
  GoToPage(player, 24);
  // Longer than the three seconds after which a last page makes its offer, so the offer would have
  // come by now.
  player.Wait(4);
  EXPECT_FALSE(Desk().lastPageIsWaiting);
  EXPECT_TRUE(LidComp::me->Lid_Top_IsOn);
}

TEST(LastPage, OffersTheAlbumOnceAfterThreeSecondsWhereverThePlayerHasTurned) {
  Player player(AtEpisode(3));
  Settle(player);
  Solve(player);
  player.Tap("Dot 28");
  const double reached = Clock::Now();
  // Leaves the last page, returns and leaves again. Neither the return nor the absence may restart
  // the count, which is still measured from the first arrival.
  for (const int page : {27, 28, 27}) GoToPage(player, page);
  player.WaitUntil("the lid to open", [] { return !LidComp::me->Lid_Top_IsOn; });
  EXPECT_NEAR(Clock::Now() - reached, 3, kFewFrames);

  player.Wait(3);
  player.Tap("TOOL_ALBUM");
  // Long enough for a second offer to show itself, if the second visit to the page had started
  // one.
  player.Wait(7);
  EXPECT_EQ(player.CountHeard("album_card"), 1);
  EXPECT_EQ(BoardShows(), CardsOf(""));
}

TEST(Leaving, ASolvedEpisodeByTheMenuSavesNothingAndItStartsAfresh) {
  Player player(AtEpisode(3));
  Settle(player);
  Solve(player);
  for (const char* button : {"MenuButton", "MENU_EXIT", "MENU_YES"}) player.Tap(button);
  EXPECT_NEAR(SecondsUntilScene(player, "Menu"), 2.1, kFewFrames);
  // A save at episode 3 holds 2, the last episode completed, and the solve without its reward must
  // not raise it.
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", 2)));

  GameController::SceneChange(GameController::EPISODE);
  Settle(player);
  ExpectFreshDesk(player, 3);
}

}  // namespace
}  // namespace oska
