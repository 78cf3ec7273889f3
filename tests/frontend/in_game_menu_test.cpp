/*
 * Opens the in-game menu by its button and by the back key, and checks what it changes and when it
 * may open. The back key walks through three stages, opening the menu, asking, and leaving, and
 * each press counts only once the stage before has finished opening. It is also ignored while the
 * desk is busy with something else, and most of the later tests bring the desk into such a state
 * before pressing.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/game_controller.h"
#include "episode/subtitle_comp.h"
#include "frontend/in_game_menu_comp.h"
#include "messenger/panels.h"
#include "support/moves.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

const InGameMenuComp& Menu() { return *InGameMenuComp::me; }

// The second that follows lets the menu or its question finish opening. A press made before that
// is dropped, so tests that need the next press to count go through here.
void PressBackAndWait(Player& player) {
  player.PressBack();
  player.Wait(1);
}

TEST(InGameMenu, SettingsTakeEffectAndAreStoredAtOnce) {
  Player player(AtEpisode(3));
  Settle(player);
  player.Wait(3);
  const Node& subtitle = SubtitleComp::me->SubText->node();
  // The subtitle has to be showing first, or its vanishing below would prove nothing.
  ASSERT_GT(Visibility(subtitle), 0);
  player.Tap("MenuButton");
  player.Wait(1);
  // The effects' and the subtitles' arrows lock input for the length of their change.
  const std::vector<std::string> kLocked{"Touch stack added. Current Stack is 1",
                                         "Touch stack lowered. Current Stack is 0"};
  // Each arrow with the exact log lines it must cause. The music's arrow takes no lock and logs
  // nothing, and the subtitles' own line stands between the lock and its release.
  const std::pair<const char*, std::vector<std::string>> kArrows[]{
      {"Music/Left", {}},
      {"Effects/Left", kLocked},
      {"Effects/Left", kLocked},
      {"Subtitles/Left", {kLocked[0], "자막 끄기", kLocked[1]}},
  };
  for (const auto& [arrow, logged] : kArrows) {
    SCOPED_TRACE(arrow);
    // Log and sounds are emptied for each arrow, since the lines are compared as a whole.
    player.ClearLog();
    player.backend().ClearSounds();
    player.Tap(arrow);
    EXPECT_EQ(player.LogLines(), logged);
    EXPECT_EQ(player.CountHeard("click"), 1);
  }
  EXPECT_EQ(Visibility(subtitle), 0);
  EXPECT_EQ(player.TextOf("Subtitles"), Translate("SUBTITLE_OFF"));
  // Off is the last choice on this side, so the arrow that led there is gone.
  EXPECT_FALSE(player.CanReach("Subtitles/Left"));
  // Read afresh from the disk while the game is still running, so the values cannot have been
  // saved only at quitting.
  const Preferences stored(player.backend().DataFolder() / "preferences.json");
  EXPECT_EQ(stored.GetInt("MusicIndex"), 4);
  // Two taps on the effects' arrow bring 5 down to 3, and one on the music's gives 4.
  EXPECT_EQ(stored.GetInt("SFXIndex"), 3);
  // The fallback is 1, so a setting that was not stored would not pass for off.
  EXPECT_EQ(stored.GetInt("Subtitle", 1), 0);

  player.Tap("Subtitles/Right");
  EXPECT_GT(Visibility(subtitle), 0);
  // The wheel lies beneath the menu and must not be reachable until the menu is closed.
  EXPECT_FALSE(player.CanReach("PageWheel/Next"));
  player.Tap("MENU_RESUME");
  player.Tap("PageWheel/Next");
  EXPECT_EQ(Desk().CurrentPageNum, 2);
}

TEST(InGameMenu, AsksBeforeItLeavesForTheTitle) {
  Player player(AtEpisode(3));
  Settle(player);
  // Answers no the first time, after which the exit has to work again.
  for (const char* button :
       {"MenuButton", "MENU_EXIT", "ExitPanel/MENU_NO", "MENU_EXIT", "ExitPanel/MENU_YES"}) {
    player.Tap(button);
  }
  EXPECT_NEAR(SecondsUntilScene(player, "Menu"), 2.1, kFewFrames);
  player.Tap("MENU_PLAY");
  player.WaitForScene("Episode");
  Settle(player);
  // Leaving keeps the progress: the title's play button leads back to the same episode.
  EXPECT_EQ(Desk().CurrentEpisode, 3);
}

TEST(InGameMenu, TheBackKeySilentlyOpensItThenAsksThenLeaves) {
  Player player(AtEpisode(3));
  Settle(player);
  OpenTool(player, "TOOL_RULER");
  player.backend().ClearSounds();
  // No wait after this press, so that the next one falls while the menu is opening.
  player.PressBack();
  PressBackAndWait(player);  // dropped: the menu is still opening
  EXPECT_TRUE(player.CanReach("MENU_RESUME"));
  // The key opened the menu over the open lid and did not close the lid instead.
  EXPECT_TRUE(LidComp::me->Lid_Top_IsOn);
  PressBackAndWait(player);
  EXPECT_TRUE(player.CanReach("ExitPanel/MENU_YES"));
  player.PressBack();
  player.WaitForScene("Menu");
  // The way by the key makes no click, unlike the taps on the same buttons.
  EXPECT_EQ(player.CountHeard("click"), 0);
}

// Each case brings a fresh desk into a state of its own and then presses the key once.
TEST(InGameMenu, TheBackKeyDoesNotOpenItOverABusyDesk) {
  using Move = void (*)(Player&);
  const std::pair<const char*, Move> kCases[]{
      {"the album", [](Player& player) { OpenTool(player, "TOOL_ALBUM"); }},
      {"a solved episode", Solve},
      {"a tutorial",
       [](Player& player) {
         OpenTool(player, "TOOL_RULER");
         player.Tap("Ruler/Help");
       }},
      {"the transcript",
       [](Player& player) {
         GoToChapter(player, 2);
         player.Wait(3);
         player.Tap("SubtitleBar/Target");
       }},
  };
  for (const auto& [name, makeBusy] : kCases) {
    Player player(AtEpisode(3));
    Settle(player);
    makeBusy(player);
    player.Wait(3);
    // Input as a whole is allowed here, so it must be the busy desk that holds the key back, not
    // this flag.
    ASSERT_TRUE(Game().IsTouchAvailable);
    PressBackAndWait(player);
    EXPECT_FALSE(Menu().isMenuOn) << name;
  }
}

// The card holds the back key off until it has been read, and no longer: not while it fades.
TEST(InGameMenu, TheBackKeyOpensItAsSoonAsTheTitleCardIsTappedAway) {
  Player player(AtEpisode(3));
  player.WaitUntil("the title card", IsWaitingForTap);
  ASSERT_TRUE(Game().IsTouchAvailable);
  player.PressBack();  // which the card also takes for its tap, on the key's release
  // One press does one thing: it takes the card away and does not open the menu as well.
  EXPECT_FALSE(Menu().isMenuOn);
  EXPECT_FALSE(IsWaitingForTap());
  // Short enough that the card is still fading when the next press comes.
  player.Wait(0.1f);
  PressBackAndWait(player);
  EXPECT_TRUE(Menu().isMenuOn);
}

// In episode 2 the menu's lesson follows the card: the menu must not open beneath its panel.
TEST(InGameMenu, TheBackKeyWaitsForTheMenusLessonAfterTheCard) {
  using Move = void (*)(Player&);
  const std::tuple<const char*, Move> kCases[]{
      {"on the way to the lesson",
       [](Player& player) {
         player.WaitUntil("the title card", IsWaitingForTap);
         player.TapAt({});
         // Falls between the card's going and the panel's coming, when neither is there to hold
         // the key back.
         player.Wait(0.5f);
       }},
      {"the lesson's panel",
       [](Player& player) {
         ReadUntil(player, "the menu's panel", [] { return ShownPanel() == TwelvethCG; });
       }},
  };
  for (const auto& [name, reachIt] : kCases) {
    SCOPED_TRACE(name);
    Player player(AtEpisode(2));
    reachIt(player);
    PressBackAndWait(player);
    EXPECT_FALSE(Menu().isMenuOn);
    Settle(player);
    // The same press works once the lesson has been read, so the refusal above was only for the
    // time being.
    PressBackAndWait(player);
    EXPECT_TRUE(Menu().isMenuOn);
  }
}

TEST(InGameMenu, OnlyItsButtonOpensItWhileTheTopLidIsLocked) {
  Player player(AtEpisode(0));
  Settle(player);
  PressBackAndWait(player);
  EXPECT_FALSE(Menu().isMenuOn);
  // The button is tried after the key on the same desk, which shows that only the key is held
  // back.
  player.Tap("MenuButton");
  EXPECT_TRUE(Menu().isMenuOn);
}

}  // namespace
}  // namespace oska
