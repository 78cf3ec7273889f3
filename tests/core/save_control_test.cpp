/*
 * Checks how the game loads its progress, sets it aside when it is unusable, and keeps it whole
 * when writing fails. SaveControl holds the table in memory and writes all of it at a change, so a
 * change that missed the disk goes in with a later write. Saved reads through the running game,
 * while ProgressOnDisk and ProgressIn look at the file. The tests that need a file to be there
 * first use the SavedProgress fixture.
 */
#include "core/save_control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings.h"
#include "frontend/at_title.h"
#include "platform/base/fatal_error.h"
#include "support/desk_checks.h"
#include "support/full_disk.h"
#include "support/odd_files.h"
#include "support/small_disk.h"

namespace oska {
namespace {

using testing::Contains;

std::string Sample(const std::string& name) {
  return ReadFile(OSKA_SOURCE_DIR "/tests/data/saves/" + name).value();
}

// A data folder in which a progress file waits for the game.
class SavedProgress : public testing::Test {
 protected:
  // Puts the bytes in place before the game starts, and sets the preference that asks for them to
  // be loaded.
  Launch With(const std::string& bytes) const {
    WriteFileAtomically(file_, bytes);
    return {.dataFolder = folder_.path(),
            .language = 0,
            .preferences = {{"ProgressShouldBeLoaded", 1}}};
  }

  TempFolder folder_;
  // Built from folder_, which therefore has to be declared first.
  std::filesystem::path file_ = folder_.path() / "progressSave.dat";
};

TEST_F(SavedProgress, FromAnotherSerializerOpensTheRightEpisode) {
  // The episode opened is the one after CHAPTER_OPEN: -1 gives 0, 3 gives 4, and 0 gives 1.
  for (const auto& [name, episode] : {std::pair{"defaults.dat", 0},
                                      {"episode-3-finished.dat", 4},
                                      {"no-item-15-and-an-extra-key.dat", 1}}) {
    SCOPED_TRACE(name);
    Player player(With(Sample(name)));
    player.WaitForScene("Logo");
    EXPECT_EQ(player.CountLogged("All saved lists are loaded."), 1);
    GameController::SceneChange(GameController::EPISODE);
    player.WaitForScene("Episode");
    EXPECT_EQ(Desk().CurrentEpisode, episode);
  }
}

TEST_F(SavedProgress, IsNotWrittenWhileTheDataFolderIsAnotherCopys) {
  const std::string bytes = Sample("defaults.dat");
  Player player(With(bytes));
  player.WaitForScene("Logo");
  player.backend().SetDataFolderKept(false);
  SaveControl::me->SetVars("ITEM_12", 1);
  EXPECT_EQ(ReadFile(file_), bytes);
  player.backend().SetDataFolderKept(true);
  // The value is already 1 in memory from the refused attempt, and setting it again still writes
  // the file.
  SaveControl::me->SetVars("ITEM_12", 1);
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("ITEM_12", 1)));
}

TEST_F(SavedProgress, KeepsItsExtraKeysAndNeverGainsAMissingOne) {
  const std::string bytes = Sample("no-item-15-and-an-extra-key.dat");
  Player player(With(bytes));
  player.WaitForScene("Logo");

  // A key that the table lacks is answered with 100 and a log line, and the write below does not
  // add it.
  EXPECT_EQ(Saved("ITEM_15"), 100);
  EXPECT_EQ(player.CountLogged("Can't get variable int from ITEM_15"), 1);
  SaveControl::me->SetVars("ITEM_15", 1);
  EXPECT_EQ(player.CountLogged("Can't update var in the key ITEM_15"), 1);
  EXPECT_EQ(ReadFile(file_), bytes);
  EXPECT_TRUE(AchievementService().IsUnlocked("ACH_0")) << "a refused write evaluates them too";

  SaveControl::me->SetVars("ITEM_12", 1);
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("ITEM_12", 1)));
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("EXTRA", 7)));
}

TEST_F(SavedProgress, ThatCannotBeUsedIsSetAsideAndTheDefaultsApply) {
  // In turn: no bytes, no such format, a file cut off after 900 bytes, a table without most of its
  // keys, and two values of CHAPTER_OPEN just outside -1 to 10.
  const std::vector<std::string> damaged = {
      "",
      "not a progress file",
      Sample("episode-3-finished.dat").substr(0, 900),
      EncodeProgress({{"TUTORIAL_DONE", 1}}),
      EncodeProgress({{"TUTORIAL_DONE", 1}, {"CHAPTER_OPEN", -2}}),
      EncodeProgress({{"TUTORIAL_DONE", 1}, {"CHAPTER_OPEN", 11}}),
  };
  for (const std::string& bytes : damaged) {
    Player player(With(bytes));
    player.WaitForScene("Logo");
    EXPECT_EQ(player.CountLogged("Can't load "), 1);
    EXPECT_EQ(Saved("CHAPTER_OPEN"), -1);
    EXPECT_EQ(Saved("TUTORIAL_DONE"), 0);
    EXPECT_TRUE(IsAbsent(file_));
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    // All the launches share one folder, so the files set aside are numbered from 1 upwards and
    // none replaces an earlier one.
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file_.string(), i + 1)), damaged[i]);
  }
}

// Such as one that another user owns, after a start with more rights: set aside, it would cost
// the player every episode.
TEST_F(SavedProgress, ThatIsThereButCannotBeReadStopsTheGameAndIsLeftAsItIs) {
  // The file is written just to get the launch settings, then removed to make room for the
  // unreadable one.
  Launch launch = With("");
  std::filesystem::remove(file_);
  MakeUnreadable(file_);
  Player player(launch);
  EXPECT_THROW(player.WaitForScene("Logo"), FatalError);
  // Looks at the link itself without following it, which shows that it was neither moved nor
  // replaced.
  EXPECT_TRUE(std::filesystem::is_symlink(file_));
  EXPECT_EQ(player.CountLogged("damaged"), 0);
}

TEST_F(SavedProgress, StaysWholeWhenAWriteFailsAndCatchesUpAtTheNext) {
  const std::string bytes = Sample("episode-3-finished.dat");
  Player player(With(bytes));
  player.WaitForScene("Logo");
  {
    // Lasts until the end of the block, so the next change finds room again.
    const FullDisk full(bytes.size() / 2);
    SaveControl::me->SetVars("CHAPTER_OPEN", 4);
  }
  EXPECT_EQ(ReadFile(file_), bytes);
  EXPECT_GE(player.CountLogged("Can't write " + file_.string()), 1);
  EXPECT_EQ(player.CountLogged("Saved file : "), 0);

  SaveControl::me->SetVars("ITEM_13", 1);
  // CHAPTER_OPEN was set while the disk was full, and it arrives with the write that ITEM_13
  // causes.
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", 4)));
  EXPECT_EQ(player.CountLogged("Saved file : " + file_.string()), 1);
}

ProgressTable ProgressIn(const std::filesystem::path& folder) {
  return DecodeProgress(ReadFile(folder / "progressSave.dat").value());
}

// The disk is full as an episode is finished, and has room again later: the table in memory, which
// is whole, goes in with the next file that the game saves, or as the game quits.
TEST(SaveControl, AWriteThatFindsTheDiskFullGoesInWithTheNextSaveOrAtQuit) {
  const SmallDisk disk(256 << 10);
  if (disk.lack()) GTEST_SKIP() << *disk.lack();
  // Each way of catching up gets a folder of its own, so that the second run does not find the
  // first one's files.
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits ? "at quit" : "with a setting");
    const std::filesystem::path folder = disk.path() / (quits ? "quits" : "sets");
    std::filesystem::create_directory(folder);
    {
      Launch launch = AtTitle();
      launch.dataFolder = folder;
      launch.progress = {{"CHAPTER_OPEN", 8}, {"TUTORIAL_DONE", 1}};
      // Lives in the inner block, since its destruction is the quit that has to write the table.
      Player player(launch);
      SettledPanel(player);
      disk.Fill();
      SaveControl::me->SetVars("CHAPTER_OPEN", 9);
      EXPECT_THAT(ProgressIn(folder), Contains(testing::Pair("CHAPTER_OPEN", 8)));
      EXPECT_GE(player.CountLogged("progressSave.dat: write: No space left on device"), 1);
      disk.Empty();
      // Moving the music a step to the left stores a setting, and the pending progress must go in
      // with it while the game still runs.
      if (!quits) {
        OpenOption(player, "MENU_SOUND");
        player.Tap("Music/Left");
        EXPECT_THAT(ProgressIn(folder), Contains(testing::Pair("CHAPTER_OPEN", 9)));
      }
    }
    EXPECT_THAT(ProgressIn(folder), Contains(testing::Pair("CHAPTER_OPEN", 9)));
    EXPECT_EQ(Achievements(folder / "achievements.json").IsUnlocked("ACH_9"), true);
    // The quitting run never stored this setting, so GetInt answers with the given 5; the other
    // run went one step down to 4.
    EXPECT_EQ(Preferences(folder / "preferences.json").GetInt("MusicIndex", 5), quits ? 5 : 4);

    Player next({.dataFolder = folder, .firstScene = "Menu"});
    EXPECT_EQ(Saved("CHAPTER_OPEN"), 9);
    // Everything was already on disk, so the next start has nothing left to catch up on.
    EXPECT_EQ(next.CountLogged("is saved after all"), 0);
  }
}

// Once for each file that goes in after all, and not for the files that went in at once.
TEST(SaveControl, SaysOnceThatAFailedWriteWentInAfterAll) {
  Player player(AtTitle());
  player.backend().SetDataFolderKept(false);
  SaveControl::me->SetVars("CHAPTER_OPEN", 0);
  SaveControl::me->SetVars("ITEM_12", 1);
  player.backend().SetDataFolderKept(true);
  // Drops the lines of the failed writes, so that the count below covers just the two settings.
  player.ClearLog();
  StoreSetting("MusicIndex", 2);
  // The second setting finds nothing pending and must not repeat the lines of the first.
  StoreSetting("MusicIndex", 3);
  EXPECT_THAT(player.LogLines(),
              testing::IsSupersetOf({testing::EndsWith("progressSave.dat is saved after all")}));
  EXPECT_EQ(player.CountLogged("is saved after all"), 2) << "the progress, then ACH_0";
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("ITEM_12", 1)));
  EXPECT_EQ(
      Preferences(System().DataFolder() / "preferences.json").GetInt("ProgressShouldBeLoaded"), 1);
}

TEST(SaveControl, WritesNothingUntilAChangeAndThenAsksToBeLoaded) {
  Player player({.language = 0});
  player.WaitForScene("Logo");
  EXPECT_FALSE(SaveControl::HasFile());
  EXPECT_FALSE(AchievementService().IsUnlocked("ACH_0"));

  SaveControl::me->SetVars("CHAPTER_OPEN", 10);
  const Preferences stored(System().DataFolder() / "preferences.json");
  EXPECT_EQ(stored.GetInt("ProgressShouldBeLoaded"), 1);
  EXPECT_TRUE(AchievementService().IsUnlocked("ACH_10"));

  // The reset writes a file as well, with the defaults in place of the 10.
  SaveControl::me->ResetAllEpisodeResults();
  EXPECT_EQ(ProgressOnDisk(), SaveControl::Defaults());
}

TEST(SaveControl, AnswersADevelopersEpisodeInPlaceOfTheSavedOne) {
  Player player;
  Game().IsForDev = true;
  Game().SolvedEpisode = 5;
  // Any change makes the achievements be worked out, here from the developer's 5, so ACH_5 is
  // unlocked and ACH_6 is not.
  SaveControl::me->SetVars("ITEM_12", 1);

  EXPECT_EQ(Saved("CHAPTER_OPEN"), 5);
  EXPECT_EQ(player.LogLines().back(), "CHAPTER_OPEN is -1");
  EXPECT_TRUE(AchievementService().IsUnlocked("ACH_5"));
  EXPECT_FALSE(AchievementService().IsUnlocked("ACH_6"));
  // The developer's episode is an answer to readers and does not reach the file, which keeps -1.
  EXPECT_THAT(ProgressOnDisk(), Contains(testing::Pair("CHAPTER_OPEN", -1)));
}

}  // namespace
}  // namespace oska
