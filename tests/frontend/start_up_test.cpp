/*
 * Plays the start of the game, from the choice of a language through the logo and its intro film
 * to the menu, and times the steps on the test's clock. What was saved earlier is handed to a
 * Player as it is made, or passes from one Player to the next through a shared folder. The logged
 * line that names a clip is the sign that the intro has begun.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game_controller.h"
#include "core/save_control.h"
#include "frontend/logo_control.h"
#include "platform/storage/files.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

constexpr std::string_view kClipLine = "Random Video Clip Number : ";

LogoControl& Logo(Player& player) { return *player.engine().stage().root().Get<LogoControl>(); }

// Waits for one more line than there was at the call, so it can be used again on the same Player.
double SecondsUntilIntro(Player& player) {
  const int before = player.CountLogged(kClipLine);
  return SecondsUntil(player, [&] { return player.CountLogged(kClipLine) > before; });
}

TEST(LanguageScene, AsksOnTheFirstRunAndTakesOnlyTheFirstChoice) {
  const TempFolder data;
  {
    Player player({.dataFolder = data.path(), .preferences = {{"Subtitle", 0}}});
    player.Tap("LAN_CHINESE");
    player.TapAt(player.PlaceOf("LANG_KOREAN"));
    player.WaitForScene("Logo");
    EXPECT_EQ(Game().Subtitle, 1);
  }
  // Given no preferences, so the choice must come from the folder that the first Player left.
  Player player({.dataFolder = data.path()});
  EXPECT_NEAR(SecondsUntilScene(player, "Logo"), 0.5, kFewFrames);
  EXPECT_EQ(player.CountLogged("Current language is Chinese"), 1);
  player.Wait(1);
  EXPECT_EQ(player.CountHeard("logo_zh"), 1);
}

TEST(LanguageScene, LoadsTheProgressOnlyWhenItsFlagIsOne) {
  // The 2 tells a test for one from a test for anything but zero: the stored 4 must stay unread
  // and -1 remain.
  for (const auto& [flag, finished] : {std::pair{1, 4}, {0, -1}, {2, -1}}) {
    Player player(
        {.progress = {{"CHAPTER_OPEN", 4}}, .preferences = {{"ProgressShouldBeLoaded", flag}}});
    player.Wait(1);
    EXPECT_EQ(Saved("CHAPTER_OPEN"), finished) << "with the flag at " << flag;
  }
}

TEST(LogoScene, LetsOnlyTheIntroBeSkippedAndOnlyAfterItsFirstSecond) {
  Player player({.firstScene = "Logo"});
  EXPECT_EQ(Game().CurrentScene, GameController::LOGO);
  player.Wait(1.5f);
  player.TapAt({});
  player.PressBack();
  SecondsUntilIntro(player);
  EXPECT_GE(Clock::Now(), 3) << "a fade of the music needs this long";

  player.TapAt({});
  // Begun within the first second but let go after it. The release is what skips.
  player.Press({});
  player.Wait(1.5f);
  EXPECT_EQ(player.Scene(), "Logo");
  player.Release();
  EXPECT_EQ(player.Scene(), "Menu");
}

TEST(LogoScene, DrawsTheEndingsClipOnlyForAFinishedGame) {
  for (const auto& [finished, clips] : {std::pair{9, "0123"}, {10, "01234"}}) {
    Player player({.firstScene = "Logo", .progress = {{"CHAPTER_OPEN", finished}}});
    player.frameSeconds = [] { return 0.5f; };
    for (int visit = 0; visit < 30; ++visit) {
      SecondsUntilIntro(player);
      GameController::SceneChange(GameController::LOGO);
      player.Frame();
    }
    std::set<char> drawn;
    for (const std::string& line : player.LogLines()) {
      // The clip's number ends the line, and one digit is enough for 0 to 4.
      if (line.starts_with(kClipLine)) drawn.insert(line.back());
    }
    EXPECT_EQ(std::string(drawn.begin(), drawn.end()), clips);
  }
}

TEST(LogoScene, LogsAMissingOrDamagedFilmAndGoesOn) {
  const TempFolder folder;
  WriteFileAtomically(folder.path() / "damaged.ogv", "OggS, and then nothing of the kind");
  for (const char* name : {"missing", "damaged"}) {
    const std::string film = folder.path() / name;
    Player player({.firstScene = "Logo"});
    // Fills every entry, so that whichever clip is drawn is the bad one.
    Logo(player).VCs.fill(film);
    SecondsUntilIntro(player);
    EXPECT_NEAR(SecondsUntilScene(player, "Menu"), 1, kFewFrames);
    EXPECT_EQ(player.CountLogged(film), 1);
  }
}

}  // namespace
}  // namespace oska
