// The receipt's strip and the clue memo.
#include <gmock/gmock.h>

#include "desk/receipt_comp.h"
#include "platform/services.h"
#include "support/inspector.h"
#include "support/moves.h"

namespace oska {
namespace {

const ReceiptComp& Memo() { return *ReceiptComp::me; }

// Turns to the current episode's landing page, where its strip comes out.
void BringStrip(Player& player) {
  Settle(player);
  GoToPage(player, EpisodeAt(Desk().CurrentEpisode).LandingPage());
}

void TakeStrip(Player& player) {
  player.Tap("Receipt");
  Settle(player);
}

// Until the strip is taken the memo ends at page `episode - 1`; afterwards it ends at page
// `episode`. In episode 1 that first means page 0 alone, so there is no previous page either.
TEST(ClueMemo, EachEpisodesPageIsMissingUntilItsStripIsTaken) {
  for (int episode = 1; episode < kEpisodeCount; ++episode) {
    SCOPED_TRACE(episode);
    Player player(AtEpisode(episode));
    BringStrip(player);
    OpenTool(player, "TOOL_MEMO");
    EXPECT_EQ(Memo().HintPage, episode - 1);
    EXPECT_EQ(player.CanReach("Memo/Previous"), episode > 1);
    EXPECT_FALSE(player.CanReach("Memo/Next"));

    // The open memo turns to the new page where it lies.
    player.Drag("Memo", {-100, 0});
    // Read after the drag, so an equal place later on shows that the memo was neither reopened nor
    // sent home.
    const Vec2 place = player.PlaceOf("Memo");
    TakeStrip(player);
    EXPECT_EQ(Memo().HintPage, episode);
    EXPECT_EQ(player.PlaceOf("Memo"), place);
    EXPECT_FALSE(player.CanReach("Memo/Next"));
  }
}

TEST(ClueMemo, ThePrefacesStripOpensItFromBelowWhileTheLidIsLockedAndIsPrintedOnce) {
  Player player(AtEpisode(0));
  // The memo's resting height, read before it comes up. Greater y is higher, so a memo rising from
  // below starts at a smaller value.
  const float homeY = player.PlaceOf("Memo").y;
  BringStrip(player);
  ASSERT_TRUE(LidComp::me->Lid_Top_IsOn && LidComp::me->IsTopLocked);
  player.Tap("Receipt");
  // Stops at the first frame in which the memo can be seen; any later it might have risen too far
  // for the height check.
  player.WaitUntil("the memo", [&] { return Visibility(player.Find("Memo")) > 0; });
  EXPECT_LT(player.PlaceOf("Memo").y, homeY - 20);
  player.WaitUntil("the memo's tutorial", IsWaitingForTap);
  Settle(player);
  EXPECT_EQ(Memo().PageText->text(), Translate("MEMO_NUM_PRO"));
  EXPECT_FALSE(player.CanReach("Memo/Previous") || player.CanReach("Memo/Next"));

  player.Tap("Memo/Close");
  GoToPage(player, 16);
  EXPECT_EQ(player.CountHeard("printer"), 1);
  EXPECT_FALSE(player.CanReach("Receipt"));
  player.Tap("TopLid/Open");
  player.Tap("TOOL_MEMO");
  // Leaves time for a second tutorial to begin, since asking at once would prove nothing.
  player.Wait(2);
  EXPECT_TRUE(IsFree()) << "the tutorial has come again";
}

TEST(ClueMemo, AfterTheEndingItOpensAtItsFirstPageAndEveryClueFitsInEveryLanguage) {
  for (int language = 0; language < 4; ++language) {
    Player player(AtEpisode(MainSceneControl::ENDING, language));
    Settle(player);
    OpenTool(player, "TOOL_MEMO");
    Inspector inspector(player);
    // The text's height on page 0, against which the pages after it are measured: pages 8 and 9
    // have their text 5 higher, the others at the same height.
    const float textY = Memo().HintText->node().y();
    for (int page = 0; page <= 10; ++page) {
      SCOPED_TRACE(fmt::format("language {}, page {}", language, page));
      if (page > 0) {
        player.Tap("Memo/Next");
        // The number wraps after nine: page 9 is shown as 9, but page 10 as 0, from 10 % 10.
        EXPECT_EQ(Memo().PageText->text(), Texts().Format("MEMO_NUM", std::to_string(page % 10)));
      }
      // Page 7 has a graph in place of words, so its text must be empty rather than a translated
      // clue.
      EXPECT_EQ(Memo().HintText->text(), page == 7 ? "" : Translate(fmt::format("CLUE_{}", page)));
      EXPECT_EQ(Memo().HintText->node().y() - textY, page == 8 || page == 9 ? 5 : 0);
      inspector.Look();

      const Rect box = Memo().HintText->node().CanvasRect();
      for (const auto& [picture, itsPage] :
           {std::pair{"graph", 7}, {"grille_text", 8}, {"flashes", 9}}) {
        const Node& node = *player.Find("Memo").Find(picture);
        EXPECT_EQ(Visibility(node), page == itsPage ? 1 : 0) << picture;
        if (page != itsPage || page == 7) continue;
        // The text hangs from the top of its box, so the top less the rendered height is its lower
        // edge. With a top at 100 and text 60 high, the picture may reach up to 40. Page 7 is
        // skipped above because it has no text to collide with.
        EXPECT_GE(box.max.y - Memo().HintText->RenderedSize().y, node.CanvasRect().max.y);
      }
    }
    EXPECT_FALSE(player.CanReach("Memo/Next"));
  }
}

TEST(ClueMemo, APageButtonThatLeadsNowhereIsOnlyPaperToDragItBy) {
  Player player(AtEpisode(4));
  Settle(player);
  OpenTool(player, "TOOL_MEMO");
  const Vec2 next = player.PlaceOf("Memo/Next");
  // The strip of episode 4 has not been taken, so page 3 is the last and the button has nowhere to
  // go. A drag that starts on it must carry the whole memo along and leave the page as it is.
  player.DragAt(next, next + Vec2{-40, 8});
  EXPECT_EQ(player.PlaceOf("Memo/Next"), (next + Vec2{-40, 8}));
  EXPECT_EQ(Memo().HintPage, 3);
}

TEST(ClueMemo, ASolveTakesAWaitingStripAwayWithoutItsPage) {
  Player player(AtEpisode(3));
  BringStrip(player);
  Solve(player);
  EXPECT_EQ(Visibility(player.Find("Receipt")), 0);
  // The strip has gone without counting as clicked and without opening the memo, while the memo's
  // own button below stays on the bar.
  EXPECT_FALSE(player.CanReach("Receipt") || Memo().isPaperClicked || Memo().paperIsOn);
  EXPECT_TRUE(TopItemComp::me->IsShown(TopItemSlot::Paper));
}

TEST(ClueMemo, ItsFirstOpeningUncoversANewToolOnceOnEachDevice) {
  for (const auto& [episode, slot] : {std::pair{5, TopItemSlot::OTP}, {8, TopItemSlot::Grille}}) {
    // Declared outside the inner loop so that both players share one data folder: the second finds
    // the preferences that the first has stored, as on a device that has been played on before.
    const TempFolder device;
    Launch launch = AtEpisode(episode);
    launch.dataFolder = device.path();
    for (const bool isFirstTime : {true, false}) {
      SCOPED_TRACE(fmt::format("episode {}, first time {}", episode, isFirstTime));
      Player player(launch);
      // Every player meets the pad in log 5, before the grille's turn.
      EXPECT_EQ(Prefs().GetInt("EverOTPOn"), episode == 8 || !isFirstTime);
      BringStrip(player);
      TakeStrip(player);
      // On the first opening the lid lifts by itself and the new tool's button bobs; the second
      // player, on the same folder, gets neither.
      EXPECT_EQ(!LidComp::me->Lid_Top_IsOn, isFirstTime);
      EXPECT_EQ(TopItemComp::me->At(slot).isBobbing, isFirstTime);
    }
  }
}

TEST(ClueMemo, TheSecondLogPointsAtItsHelpButtonOnce) {
  Player player(AtEpisode(2));
  Settle(player);
  OpenLid(player, LidSide::Top);
  for (const bool isFirstTime : {true, false}) {
    player.Tap("TOOL_MEMO");
    // Long enough for the pointer to the help button to appear, so that its absence in the second
    // round means something.
    player.Wait(5);
    EXPECT_EQ(IsWaitingForTap(), isFirstTime);
    Settle(player);
    player.Tap("Memo/Close");
  }
}

}  // namespace
}  // namespace oska
