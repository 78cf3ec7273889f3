/*
 * Plays the lessons that come when the player first meets a tool, a switch or a burnt-out lamp,
 * and checks which panels appear, in what order, and what state the desk is left in. ReadPanels
 * taps through a lesson and returns its panels, so an empty result means that no lesson came.
 * Later tests cover the mark that invites a tap to go on, which must not lie over a control, and
 * the cipher's help page. Nearly every test starts a fresh Player and lets it settle before it
 * acts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "core/save_control.h"
#include "core/settings.h"
#include "desk/grille_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"
#include "messenger/panels.h"
#include "platform/input/pointer_router.h"
#include "support/desk_checks.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Taps a control again and again, until the lesson has its first panel up.
void TapThroughLeadIn(Player& player, std::string_view path) {
  // The tap is part of the condition, so it is repeated at each check, and it stops as soon as a
  // panel shows so as not to tap that panel away.
  player.WaitUntil("a panel", [&] {
    if (!ShownPanel()) player.TapAt(player.PlaceOf(path));
    return ShownPanel().has_value();
  });
}

TEST(FirstMeetings, TheProloguesLessonsUnlockOneLidAtATime) {
  Player player(AtEpisode(0));
  const LidComp& lids = *LidComp::me;
  EXPECT_THAT(ReadPanels(player), ElementsAre(ChatCG_Wheel));
  player.Tap("Dot 15");
  EXPECT_THAT(ReadPanels(player), ElementsAre(ChatCG_Memo));
  EXPECT_TRUE(lids.IsTopLocked && lids.IsBottomLocked);
  player.Tap("Receipt");
  EXPECT_THAT(ReadPanels(player), ElementsAre(ChatCG_BigMemo, ChatCG_UpperLid));
  EXPECT_TRUE(!lids.IsTopLocked && lids.IsBottomLocked);

  // Leaving for page 3 makes the page 15 expected below the lesson's own doing.
  GoToPage(player, 3);
  OpenLid(player, LidSide::Top);
  player.Tap("TOOL_RULER");
  EXPECT_THAT(ReadPanels(player), ElementsAre(SixthCG, SeventhCG, EighthCG, BeforeThirdCG, ThirdCG,
                                              FourthCG, FifthCG, UnplugAllCG));
  EXPECT_FALSE(lids.IsBottomLocked);
  // IsOn is true for a lid that is shut, so the lesson ends with both lids closed, though the top
  // one was opened for it.
  EXPECT_TRUE(lids.Lid_Top_IsOn && lids.Lid_Bottom_IsOn);
  EXPECT_FALSE(RulerControl::me->rulerIsOn || ReceiptComp::me->paperIsOn);
  EXPECT_EQ(Desk().CurrentPageNum, 15);
  EXPECT_TRUE(IsTutorialPutAway());
}

// Opens every tool that the top lid has, and closes it again; gives the panels of the lessons met.
Panels OpenEveryTool(Player& player) {
  constexpr std::array<std::pair<const char*, const char*>, 4> kTools{
      {{"TOOL_MEMO", "Memo/Close"},
       {"TOOL_RULER", "Ruler/Close"},
       {"TOOL_PAD", "Pad/Close"},
       {"TOOL_GRILLE", "Grille/Close"}}};
  Panels met;
  for (const auto& [key, close] : kTools) {
    // A lesson may shut the lid, as the ruler's does in the prologue, so it is opened anew for
    // each tool.
    OpenLid(player, LidSide::Top);
    player.Wait(0.6f);
    // A tool that cannot be reached in this episode is passed over, which lets one table serve
    // them all.
    if (!player.CanReach(key)) continue;
    player.Tap(key);
    std::ranges::copy(ReadPanels(player), std::back_inserter(met));
    // The lesson may have put the tool away already, and then there is no button to tap.
    if (player.CanReach(close)) player.Tap(close);
    Settle(player);
  }
  return met;
}

// In the prologue the memo's and the ruler's lessons come on the way to the clue.
TEST(FirstMeetings, ComeOnlyAtTheFirstOpeningOfATool) {
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    SCOPED_TRACE(episode);
    Player player(AtEpisode(episode));
    Settle(player);
    TakeClue(player);
    // The first round uses up the lessons still to come, and its panels don't matter. Only the
    // second round has to be empty.
    OpenEveryTool(player);
    EXPECT_THAT(OpenEveryTool(player), IsEmpty());
  }
}

TEST(FirstMeetings, AStepIgnoresAnEarlyTapAndGoesOnWhileAFingerIsDown) {
  Player player(AtEpisode(2));
  ReadUntil(player, "the menu's panel", [] { return ShownPanel() == TwelvethCG; });
  player.TapAt({});
  player.Wait(0.5f);
  player.Press({});
  // The finger is still down, so the step goes on at the press and not at the release. Had the
  // early tap counted, the panel would have gone within 0.45 s, before the 0.5 s wait was over,
  // and the time measured here would be near 0.
  EXPECT_NEAR(SecondsUntil(player, [] { return !ShownPanel(); }), 0.45, kFewFrames);
}

TEST(FirstMeetings, OnlyTheSecondEpisodesLessonsOnItsCipherComeAgainAfterARestart) {
  // The folder outlives both runs, while each run's Player is gone before the next begins. What
  // the second run knows of the first comes from here.
  const TempFolder data;
  const auto meet = [](Launch launch) {
    Player player(launch);
    Panels met;
    const auto read = [&] { std::ranges::copy(ReadPanels(player), std::back_inserter(met)); };
    read();
    OpenLid(player, LidSide::Top);
    // The memo is opened twice in a run, yet its panel is expected once, so a lesson that comes
    // again after a restart still doesn't come again within the run.
    for (const char* key : {"TOOL_MEMO", "Memo/Close", "TOOL_MEMO", "Memo/Close", "TOOL_RULER"}) {
      player.Tap(key);
      read();
    }
    CloseLid(player, LidSide::Top);
    for (const int pair : {0, 1}) {
      Connect(player, TruePairs(2)[pair]);
      read();
    }
    return met;
  };
  Launch first = AtEpisode(2);
  first.dataFolder = data.path();
  EXPECT_THAT(meet(first), ElementsAre(TwelvethCG, ChatCG_BigMemo2, NinethCG, TenthCG, BrokenCG));
  EXPECT_THAT(meet({.dataFolder = data.path(), .firstScene = "Episode"}),
              ElementsAre(ChatCG_BigMemo2, BrokenCG));
}

TEST(FirstMeetings, TurningOnDuringTheSwitchsLeadInDoesNotStartItTwice) {
  Player player(AtEpisode(1));
  Settle(player);
  OpenTool(player, "TOOL_MEMO");
  player.Tap("ChapterWheel/Previous");
  TapThroughLeadIn(player, "PageWheel/Previous");
  EXPECT_THAT(ReadPanels(player), ElementsAre(EleventhCG, SubtitleCG));
  EXPECT_EQ(Desk().CurrentPageNum, 16);
  EXPECT_EQ(player.CountHeard("tutorial_impact"), 2);
  EXPECT_FALSE(ReceiptComp::me->paperIsOn) << "the lids can still put the memo away";
  EXPECT_EQ(Saved("ITEM_13"), 1);

  // The same button that set off the lesson now brings nothing, since the lesson has been noted as
  // met.
  player.Tap("PageWheel/Previous");
  EXPECT_THAT(ReadPanels(player), IsEmpty());
  EXPECT_TRUE(IsTutorialPutAway());
}

TEST(FirstMeetings, NothingElseStartsDuringTheLeadInOfTheMemosLesson) {
  for (const char* intruder : {"TOOL_RULER", "Memo/Help"}) {
    SCOPED_TRACE(intruder);
    Player player(AtEpisode(2));
    Settle(player);
    // Drops what was heard while the desk settled, so the single impact expected below belongs to
    // the memo's lesson.
    player.backend().ClearSounds();
    OpenLid(player, LidSide::Top);
    player.Tap("TOOL_MEMO");
    TapThroughLeadIn(player, intruder);
    EXPECT_THAT(ReadPanels(player), ElementsAre(ChatCG_BigMemo2));
    EXPECT_EQ(player.CountHeard("tutorial_impact"), 1);
    EXPECT_TRUE(IsTutorialPutAway());
  }
}

TEST(FirstMeetings, TheLampLessonDoesNotStartOnTheCheckThatSolves) {
  Player player(AtEpisode(2));
  Settle(player);
  const std::vector<Pair> pairs = TruePairs(2);
  // The wire of one unused pair goes into the plug of another, which leaves pairs 0 to 4 free to
  // be connected beside it. Taking this one out last leaves just those five, and that check solves
  // the desk.
  const Pair wrong{pairs[5].first, pairs[6].second};
  Connect(player, wrong);
  for (int i = 0; i < 5; ++i) Connect(player, pairs[i]);
  player.Tap(fmt::format("Plug {}", wrong.second));
  EXPECT_THAT(ReadPanels(player), IsEmpty());
  EXPECT_TRUE(Desk().IsSolved);
}

// The first log ends with every lamp lit, and the second's first pair then brings the lesson.
TEST(FirstMeetings, TheLampLessonAfterTheFirstLogPointsAtTheLampThatHasBurntOut) {
  Player player(AtEpisode(1));
  Settle(player);
  Solve(player);
  GoToReward(player);
  TakeReward(player);
  Connect(player, TruePairs(2)[0]);
  ReadUntil(player, "the burnt-out lamp's panel", [] { return ShownPanel() == BrokenCG; });
  const float pointedAt = player.PlaceOf("PANEL_BROKEN_LAMP/note_tail").x;
  const auto& lamps = CorrectAnswerComp::me->CorrectAnswerImages;
  // Finds the lamp whose centre is nearest to the note's tail. The result is an iterator, so it
  // gives both the image and, less begin(), the index into the string from Lamps(): here 0, the
  // 'x' of "x....".
  const auto lamp = std::ranges::min_element(lamps, {}, [pointedAt](const Image* each) {
    return std::abs(each->node().CanvasRect().Centre().x - pointedAt);
  });
  EXPECT_NEAR((*lamp)->node().CanvasRect().Centre().x, pointedAt, 2);
  EXPECT_EQ(Lamps()[lamp - lamps.begin()], 'x') << Lamps();
  EXPECT_EQ(Lamps(), "x....") << "its pair is counted, and no lamp shows it";
}

// The lids' places and the tools that are out.
using DeskState = std::array<bool, 6>;
// In one array, so that a single comparison covers everything. With both lids shut and no tool out
// it is true, true and then four times false.
DeskState LidsAndTools() {
  const LidComp& lids = *LidComp::me;
  return {lids.Lid_Top_IsOn,          lids.Lid_Bottom_IsOn, RulerControl::me->rulerIsOn,
          ReceiptComp::me->paperIsOn, OTPComp::me->padIsOn, GrilleComp::me->grilleIsOn};
}

// No control under the mark, nor a finger's width beside it.
void ExpectNoControlAround(Player& player, Vec2 mark, std::string_view what) {
  for (const Vec2 offset : {Vec2{}, {-8, 0}, {8, 0}, {0, -10}, {0, 10}}) {
    // The node hit may be a mere picture inside a control, so the search climbs through its
    // parents until one takes presses. Null at the end means that none does.
    const Node* hit = HitTest(player.engine().stage().root(), mark + offset);
    while (hit && !hit->Get<PressHandler>()) hit = hit->parent();
    // The message is built only when the expectation fails, and then `hit` is not null.
    EXPECT_EQ(hit, nullptr) << what << ": " << hit->name() << " at " << offset.x << ", "
                            << offset.y;
  }
}

// A player who taps on the mark to go on taps there once or twice more when the talk is over.
TEST(GoOnMark, LiesWhereNoControlIsWithEitherLidUpOrDownAndAnyToolOut) {
  for (int language = 0; language < std::ssize(kLanguages); ++language) {
    Player player(AtEpisode(9, language));
    Settle(player);
    GoToPage(player, EpisodeAt(9).LandingPage());
    EXPECT_TRUE(player.CanReach("Receipt"));
    const Vec2 mark = player.PlaceOf("DialogueCue");
    // Grown by -8 the canvas shrinks, so the mark keeps 8 units from each edge and the probes to
    // its left and right stay on the canvas.
    EXPECT_TRUE(kCanvas.Grown(-8).Contains(mark));
    for (const bool isBottomOpen : {false, true}) {
      SCOPED_TRACE(
          fmt::format("language {}, bottom lid {}", language, isBottomOpen ? "up" : "down"));
      (isBottomOpen ? OpenLid : CloseLid)(player, LidSide::Bottom);
      CloseLid(player, LidSide::Top);
      ExpectNoControlAround(player, mark, "top lid down");
      OpenLid(player, LidSide::Top);
      ExpectNoControlAround(player, mark, "top lid up");
      // The test closes no tool between these, so each is checked on the desk as the one before
      // has left it.
      for (const char* tool : {"TOOL_RULER", "TOOL_MEMO", "TOOL_PAD", "TOOL_GRILLE"}) {
        OpenTool(player, tool);
        ExpectNoControlAround(player, mark, tool);
      }
    }
  }
}

TEST(GoOnMark, TappedOnceMoreWhenTheLampLessonEndsLeavesTheLidsAndToolsAsTheyWere) {
  for (const auto& [language, tool] : std::vector<std::pair<int, const char*>>{
           {0, ""}, {0, "TOOL_RULER"}, {0, "TOOL_MEMO"}, {1, ""}, {2, "TOOL_RULER"}, {3, ""}}) {
    SCOPED_TRACE(fmt::format("language {}, {}", language, tool));
    Player player(AtEpisode(2, language));
    Settle(player);
    // An empty name stands for no tool out.
    if (*tool) OpenTool(player, tool);
    Connect(player, TruePairs(2)[0]);
    const Vec2 mark = player.PlaceOf("DialogueCue");
    const Node& shown = player.Find("DialogueCue/arrow_right");
    int taps = 0;
    player.WaitUntil(
        "the lamp lesson to end",
        [&] {
          // Taps only when the talk is waiting and the arrow is fully visible. In other frames it
          // asks whether the desk is free, which ends the wait.
          if (!IsWaitingForTap() || Visibility(shown) < 1) return IsFree();
          player.TapAt(mark);
          ++taps;
          return false;
        },
        600);
    // Without this, a lesson that never came would pass: the desk would be free at once and
    // nothing would have been tapped.
    EXPECT_GE(taps, 3) << "the lesson's lines and panel";
    const DeskState before = LidsAndTools();
    for (int tap = 0; tap < 3; ++tap) {
      player.TapAt(mark);
      player.Wait(0.3f);
    }
    EXPECT_EQ(LidsAndTools(), before);
  }
}

TEST(CipherHelp, ScrollsClosesOnlyByItsButtonAndOpensAtTheTopAgain) {
  Player player(AtEpisode(3));
  Settle(player);
  OpenTool(player, "TOOL_MEMO");
  const auto open = [&player] {
    player.Tap("Memo/Help");
    player.WaitUntil("the page", [] { return ShownPanel() == CipherCG; });
    return TutorialComp::me->SR->content().y();
  };
  const float top = open();
  // The finger moves up by 140, so a page that follows it passes the 100 asked for below with room
  // to spare.
  player.DragAt({0, -80}, {0, 60});
  player.TapAt({-230, 0});
  player.PressBack();
  // Time for the page to close, had the tap or the back button closed it.
  player.Wait(3);
  EXPECT_GT(TutorialComp::me->SR->content().y(), top + 100);
  EXPECT_EQ(ShownPanel(), CipherCG);

  player.Tap("CipherHelp/Close");
  player.WaitUntil("the desk", IsFree);
  EXPECT_TRUE(IsTutorialPutAway());
  EXPECT_EQ(open(), top);
}

}  // namespace
}  // namespace oska
