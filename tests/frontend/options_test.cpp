/*
 * Works the title's option panels and checks when each setting takes effect, when it reaches the
 * disk and what a restart makes of it. Volumes act and are stored at once, a language is stored at
 * once but used only after applying, and a resolution is neither until applied. The second half
 * deletes the progress, also on a disk that refuses part of the writing, where settings and
 * progress must not end up telling different stories. Tests that restart keep one data folder
 * outside two players, the first of which has to be gone before the second starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <climits>
#include <nlohmann/json.hpp>

#include "core/save_control.h"
#include "core/sound_controller.h"
#include "core/steam_script.h"
#include "episode/episodes.h"
#include "frontend/at_title.h"
#include "platform/storage/files.h"
#include "support/full_disk.h"
#include "support/logged_lines.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

using nlohmann::json;

// As on the disk just now: the game might be killed at any moment.
json Stored(Player& player) {
  // A missing or broken file throws, which fails the test instead of passing for empty settings.
  return json::parse(ReadFile(player.backend().DataFolder() / "preferences.json").value());
}

TEST(TitleOptions, ALanguageIsStoredAtOnceButSpokenOnlyOnceApplied) {
  Player player(AtTitle());
  const std::string play = player.TextOf("MENU_PLAY");
  OpenOption(player, "MENU_LANGUAGE");
  // English is the first choice, so there is nothing to its left.
  EXPECT_FALSE(player.CanReach("Language/Left"));
  for (const char* term : {"LANG_KOREAN", "LAN_CHINESE", "LANG_JAPANESE"}) {
    player.Tap("Language/Right");
    EXPECT_EQ(player.TextOf("Language/Choice"), Translate(term));
  }
  EXPECT_FALSE(player.CanReach("Language/Right"));
  // Three taps lead from 0 to 3, and this is on the disk although the game still speaks English.
  EXPECT_EQ(Stored(player)["LanguageIndex"], 3);
  EXPECT_EQ(Texts().CurrentLanguage(), "English");

  player.Tap("Language/MENU_APPLY");
  // Applying sends the game through the logo again, and the title then comes up in the new
  // language.
  EXPECT_NEAR(SecondsUntilScene(player, "Logo"), 0.5, kFewFrames);
  EXPECT_EQ(SettledPanel(player), "First");
  EXPECT_EQ(Texts().CurrentLanguage(), "Japanese");
  EXPECT_NE(player.TextOf("MENU_PLAY"), play);
  // Once for each time the title was reached: unlike a return from the credits, this way starts
  // the track afresh.
  EXPECT_EQ(player.CountHeard("track_0"), 2);
}

// As the sound panel shows a volume step.
std::string VolumeShown(const char* term, int step) {
  // The two ends are shown as words, and steps 1 to 4 as digits.
  const std::string value = step == 0   ? Translate("SOUND_OFF")
                            : step == 5 ? Translate("SOUND_MAX")
                                        : std::to_string(step);
  return Texts().Format(term, value);
}

// The next start's film is heard at the music's volume, whatever the effects' is.
TEST(TitleOptions, VolumesAreHeardAtOnceAndKeptOverARestart) {
  for (const auto& [music, effects] : {std::pair{3, 0}, {0, 5}}) {
    SCOPED_TRACE(fmt::format("music {}, effects {}", music, effects));
    // Declared outside the block so that it outlives the first player and the second finds its
    // files.
    const TempFolder data;
    {
      Player player({.dataFolder = data.path(), .firstScene = "Menu"});
      OpenOption(player, "MENU_SOUND");
      EXPECT_EQ(player.TextOf("Music"), VolumeShown("MUSIC_TEXT", 5));
      EXPECT_FALSE(player.CanReach("Music/Right"));
      // One tap for each step down from the full 5: two for music at 3, five for silence.
      for (int step = 5; step > music; --step) player.Tap("Music/Left");
      // At step 3 this is 0.075, and at 5 the full 0.125.
      EXPECT_FLOAT_EQ(SoundController::me->node().Get<AudioSource>()->volume.Get(), music * 0.025f);
      for (int step = 5; step > effects; --step) player.Tap("Effects/Left");
      // The last sound is the click of the last tap, already at the new level. With effects at 0
      // it must be silent.
      EXPECT_EQ(player.backend().Sounds().back().volume > 0, effects > 0);
      EXPECT_EQ(Stored(player)["MusicIndex"], music);
      // The effects' key is missing if their arrow was not tapped, as in the second case, hence
      // the fallback of 5.
      EXPECT_EQ(Stored(player).value("SFXIndex", 5), effects);
    }
    Player player({.dataFolder = data.path(), .language = 0});
    const auto& heard = player.backend().Sounds();
    const auto intro = [&] {
      return std::ranges::find_if(
          heard, [](const PlayedSound& sound) { return sound.name.starts_with("intro_"); });
    };
    player.WaitUntil("the intro", [&] { return intro() != heard.end(); });
    // The film has a larger factor than the title's music, so step 3 gives 0.3 here. The effects
    // are at 0 in that case, which shows that they have no say.
    EXPECT_FLOAT_EQ(intro()->volume, music * 0.1f);
    player.Wait(1);
    player.TapAt({});
    OpenOption(player, "MENU_SOUND");
    EXPECT_EQ(player.TextOf("Music"), VolumeShown("MUSIC_TEXT", music));
    EXPECT_EQ(player.TextOf("Effects"), VolumeShown("SFX_TEXT", effects));
    // Only the lowest step has no way further down.
    EXPECT_EQ(player.CanReach("Effects/Left"), effects != 0);
  }
}

// Index 0 is the full screen and 5 the largest window, and the arrows stop at both. Each case
// starts a new player, so the taps count from the full screen.
TEST(TitleOptions, TheHiddenResolutionPanelSetsTheScreenOnlyOnceApplied) {
  struct Case {
    int index;
    const char* text;
    PixelSize window;
  };
  for (const Case& c : {Case{0, "", {1280, 720}}, Case{1, "640 X 360", {640, 360}},
                        Case{5, "2560 X 1440", {2560, 1440}}}) {
    SCOPED_TRACE(c.index);
    Player player(AtTitle());
    RevealResolutionEntry();
    OpenOption(player, "MENU_RESOLUTION");
    for (int step = 0; step < c.index; ++step) player.Tap("Resolution/Right");
    EXPECT_EQ(player.TextOf("Resolution/Choice"), c.index == 0 ? Translate("FULL_SCREEN") : c.text);
    EXPECT_EQ(player.CanReach("Resolution/Left"), c.index != 0);
    EXPECT_EQ(player.CanReach("Resolution/Right"), c.index != 5);
    // Unlike a language, the choice is not written as it is made.
    EXPECT_FALSE(Stored(player).contains("ResolutionIndex"));

    player.Tap("Resolution/MENU_APPLY");
    player.WaitForScene("Logo");
    EXPECT_EQ(player.backend().IsFullScreen(), c.index == 0);
    // Read once the logo is up, by which time the choice must be in force.
    EXPECT_EQ(player.backend().WindowSize(), c.window);
    EXPECT_EQ(Stored(player)["ResolutionIndex"], c.index);
  }
}

TEST(TitleOptions, StoredSettingsOutsideTheirRangesBreakNothing) {
  // Just outside, far outside, and the two extremes of int, where even adding or taking away one
  // could overflow.
  for (const int wild : {INT_MIN, -3, 99, INT_MAX}) {
    SCOPED_TRACE(wild);
    Launch launch = AtTitle();
    for (const char* key : {"LanguageIndex", "MusicIndex", "SFXIndex", "ResolutionIndex"}) {
      launch.preferences.emplace_back(key, wild);
    }
    Player player(launch);
    RevealResolutionEntry();
    OpenOption(player, "MENU_LANGUAGE");
    // Goes through both panels in one visit, so that moving, going back and applying each meet the
    // wild values.
    for (const char* control : {"Language/Left", "Language/Right", "Language/MENU_BACK",
                                "MENU_RESOLUTION", "Resolution/Right", "Resolution/MENU_APPLY"}) {
      player.Tap(control);
    }
    player.WaitForScene("Logo");
    EXPECT_EQ(Texts().CurrentLanguage(), "English");
    EXPECT_EQ(player.backend().WindowSize(), (PixelSize{1280, 720}));
    // Whatever number was stored, a sound must be played at a level from 0 to 1.
    EXPECT_THAT(player.backend().Sounds(),
                testing::Each(testing::Field(&PlayedSound::volume,
                                             testing::AllOf(testing::Ge(0), testing::Le(1)))));
  }
}

TEST(TitleOptions, StoredVolumesOutsideTheirRangeAreBroughtToTheNearestEnd) {
  // Pairs of what is stored and the step it must be taken for: 6 counts as 5, and -1 as 0.
  for (const auto& [stored, step] :
       {std::pair{INT_MAX, 5}, {6, 5}, {3, 3}, {-1, 0}, {INT_MIN, 0}}) {
    SCOPED_TRACE(stored);
    Launch launch = AtTitle();
    launch.preferences = {{"MusicIndex", stored}, {"SFXIndex", stored}};
    Player player(launch);
    OpenOption(player, "MENU_SOUND");
    EXPECT_EQ(player.TextOf("Music"), VolumeShown("MUSIC_TEXT", step));
    EXPECT_EQ(player.TextOf("Effects"), VolumeShown("SFX_TEXT", step));
    EXPECT_EQ(player.CanReach("Music/Left"), step != 0);

    // The direction that still has room. One tap must move by one from the corrected step: a
    // stored 6 goes to 4, whereas counting down from 6 itself would give 5.
    const int next = step == 0 ? 1 : step - 1;
    const char* turn = step == 0 ? "Right" : "Left";
    player.Tap(fmt::format("Music/{}", turn));
    player.Tap(fmt::format("Effects/{}", turn));
    EXPECT_EQ(player.TextOf("Music"), VolumeShown("MUSIC_TEXT", next));
    EXPECT_EQ(player.TextOf("Effects"), VolumeShown("SFX_TEXT", next));
    EXPECT_FLOAT_EQ(SoundController::me->node().Get<AudioSource>()->volume.Get(), next * 0.025f);
    // The change also replaces the stored value that was out of range.
    EXPECT_EQ(Stored(player)["MusicIndex"], next);
    EXPECT_EQ(Stored(player)["SFXIndex"], next);
  }
}

TEST(TitleOptions, DeletingProgressBringsAFirstRunWithTheSameServices) {
  Player player({.language = 1,
                 .progress = {{"CHAPTER_OPEN", 6}, {"TUTORIAL_DONE", 1}},
                 .preferences = {{"MusicIndex", 1}, {"EverOTPOn", 1}}});
  // Reads the pointers anew at each call, so comparing two calls tells whether the services are
  // still the same objects.
  const auto services = [] {
    return std::tuple(GameController::me, SaveControl::me, SoundController::me, SteamScript::me);
  };
  const auto first = services();
  player.WaitForScene("Menu");
  OpenOption(player, "MENU_DELETE");
  player.Tap("Delete/MENU_YES");
  player.Wait(1.5f);
  // By now the confirmation is fully shown; the next wait is measured from this point.
  EXPECT_EQ(Visibility(player.Find("DELETE_DONE")), 1);
  EXPECT_NEAR(SecondsUntilScene(player, "Language"), 5.2, kFewFrames);

  player.WaitUntil("the language panel", [&] { return player.CanReach("LANG_ENGLISH"); });
  EXPECT_EQ(services(), first);
  // The whole file is compared: a single key is left, so the music's step and the other old
  // settings must be gone.
  EXPECT_EQ(Stored(player), (json{{"ProgressShouldBeLoaded", 1}}));
  // The settings in memory go back to their defaults as well, not only those on the disk.
  EXPECT_EQ(Game().MusicIndex, 5);
  EXPECT_EQ(Saved("TUTORIAL_DONE"), 0);

  player.Tap("LANG_ENGLISH");
  player.Tap("MENU_PLAY");
  // A first run starts with the chat, which shows that the old chapter is not taken up again.
  player.WaitForScene("Chatting");
  EXPECT_EQ(services(), first);
}

// The two files of the data folder, as on the disk just now.
std::pair<std::string, std::string> FilesOn(const std::filesystem::path& folder) {
  // A missing file reads as empty, so two states can be compared whether or not both files are
  // there.
  return {ReadFile(folder / "preferences.json").value_or(""),
          ReadFile(folder / "progressSave.dat").value_or("")};
}

// The folder takes nothing, or the settings but not the progress: the deletion is undone on the
// disk as in the game, and no one says that anything went.
TEST(TitleOptions, ADeletionThatIsNotStoredIsNotConfirmedAndLeavesBothFiles) {
  struct Case {
    const char* folder;
    rlim_t room;
    bool isKept;
  };
  // With a room of 1 nothing fits, with 512 the settings do and the progress does not, and in the
  // case between them there is room but the folder is not kept.
  for (const Case& c : {Case{"full", 1, true}, Case{"another copy's", RLIM_INFINITY, false},
                        Case{"with room for the settings alone", 512, true}}) {
    SCOPED_TRACE(c.folder);
    const TempFolder data;
    std::pair<std::string, std::string> before;
    {
      Player player({.dataFolder = data.path(),
                     .language = 1,
                     .progress = {{"CHAPTER_OPEN", 6}, {"TUTORIAL_DONE", 1}},
                     .preferences = {{"MusicIndex", 1}}});
      player.WaitForScene("Menu");
      OpenOption(player, "MENU_DELETE");
      // Taken after the title has come up, so that whatever the start itself writes is already
      // included.
      before = FilesOn(data.path());
      // Checks the premise of the cases with little room: a progress file small enough to fit
      // would make the deletion succeed.
      ASSERT_TRUE(!c.isKept || before.second.size() > c.room) << "the progress must not fit";
      const Node& done = player.Find("DELETE_DONE");
      float shown = 0;
      // Keeps the highest visibility of any frame, so a confirmation that only flashed up would be
      // noticed too.
      player.onFrame = [&] { shown = std::max(shown, Visibility(done)); };
      LoggedLines log;
      {
        // Limited to this block. The disk takes everything again before the checks and before
        // quitting, which is when a write still pending could slip in.
        const FullDisk full(c.room);
        player.backend().SetDataFolderKept(c.isKept);
        player.Tap("Delete/MENU_YES");
        player.Wait(2.5f);
        player.backend().SetDataFolderKept(true);
      }
      // The callback looks at a node of the title, so it is taken off before the game moves on to
      // the next scene.
      player.onFrame = nullptr;
      EXPECT_EQ(shown, 0);
      EXPECT_THAT(log.Take(), testing::Contains(testing::HasSubstr("progress is not deleted")));
      EXPECT_EQ(FilesOn(data.path()), before);

      player.WaitForScene("Language");
      player.Wait(1);
      // The game itself still has the old progress and settings too, and it does not ask for a
      // language as on a first run.
      EXPECT_EQ(Saved("CHAPTER_OPEN"), 6);
      EXPECT_EQ(Game().MusicIndex, 1);
      EXPECT_FALSE(player.CanReach("LANG_ENGLISH"));
    }
    // The player is gone by now, so this includes what is written at quitting.
    EXPECT_EQ(FilesOn(data.path()), before) << "nothing of the deletion goes in at quit";
  }
}

// The game stops after the settings went and before the progress did: here the disk takes the
// short settings of a deletion, and neither the progress nor the settings that would put the old
// ones back. The next start is a first run, and never the old progress under a first run's
// settings; the game that goes on puts its settings back as it quits.
TEST(TitleOptions, AStopBetweenTheDeletionsTwoWritesLeavesAFirstRunForTheNextStart) {
  const TempFolder data;
  // Holds the copy that stands for the disk of the game that was stopped, while the running game
  // goes on in the other folder.
  const TempFolder stopped;
  {
    Launch launch = AtTitle();
    launch.dataFolder = data.path();
    launch.language = 1;
    launch.progress = {{"CHAPTER_OPEN", 6}, {"TUTORIAL_DONE", 1}};
    launch.preferences = {{"MusicIndex", 1}};
    Player player(launch);
    OpenOption(player, "MENU_DELETE");
    {
      // Enough for settings of a single key, but for neither the progress nor the full settings.
      const FullDisk full(48);
      player.Tap("Delete/MENU_YES");
      player.Wait(0.5f);
    }
    // The settings of a deletion under way: 0 here, where a completed deletion leaves 1.
    EXPECT_EQ(Stored(player), (json{{"ProgressShouldBeLoaded", 0}}));
    // The copy has to be made now, since the game puts its settings back into its own folder when
    // it quits.
    std::filesystem::copy(data.path(), stopped.path());
    player.WaitForScene("Language");
    EXPECT_EQ(Saved("CHAPTER_OPEN"), 6);
  }
  // Read after the block has ended and the player with it, as only quitting restores the old step.
  EXPECT_EQ(Preferences(data.path() / "preferences.json").GetInt("MusicIndex"), 1);

  Player player({.dataFolder = stopped.path()});
  player.WaitUntil("the language panel", [&] { return player.CanReach("LANG_ENGLISH"); });
  // The copy still has the old progress file, but the 0 in its settings keeps it from being taken
  // up: the game starts with no chapter open.
  EXPECT_EQ(Saved("CHAPTER_OPEN"), -1);
  EXPECT_EQ(Saved("TUTORIAL_DONE"), 0);
  EXPECT_EQ(Game().MusicIndex, 5);
  player.Tap("LANG_ENGLISH");
  player.Tap("MENU_PLAY");
  player.WaitForScene("Chatting");
}

// They belong to the player, as a phone's game service keeps them, and not to the progress.
TEST(TitleOptions, DeletingProgressKeepsTheAchievementsOverARestart) {
  // Asks for the achievement of every episode, and each one unlocked adds 1 to the count.
  const auto unlocked = [] {
    int count = 0;
    for (int episode = 0; episode < kEpisodeCount; ++episode) {
      count += AchievementService().IsUnlocked(fmt::format("ACH_{}", episode));
    }
    return count;
  };
  const TempFolder data;
  {
    Launch launch = AtTitle();
    launch.dataFolder = data.path();
    launch.progress = {{"CHAPTER_OPEN", 6}, {"TUTORIAL_DONE", 1}};
    Player player(launch);
    // A progress with chapter 6 open gives seven, one for each episode from 0 to 6, as soon as the
    // game is up.
    ASSERT_EQ(unlocked(), 7);
    OpenOption(player, "MENU_DELETE");
    player.Tap("Delete/MENU_YES");
    player.WaitForScene("Language");
    EXPECT_EQ(unlocked(), 7);
  }
  Player player({.dataFolder = data.path(), .firstScene = "Menu"});
  // Shows that the progress did go, so the achievements below cannot have been granted again from
  // it.
  EXPECT_EQ(Saved("CHAPTER_OPEN"), -1);
  EXPECT_EQ(unlocked(), 7);
}

}  // namespace
}  // namespace oska
