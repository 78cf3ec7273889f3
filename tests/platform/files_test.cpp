#include "platform/storage/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/base/fatal_error.h"
#include "support/full_disk.h"
#include "support/logged_lines.h"
#include "support/odd_files.h"
#include "support/small_disk.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

class FilesTest : public testing::Test {
 protected:
  auto FileCount() const {
    return std::distance(std::filesystem::directory_iterator(folder.path()), {});
  }

  // Returns once the new process is about to save for the first time.
  pid_t StartSavingForever() const {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t saver = fork();
    close(ready[1]);  // the read below ends when both processes have done this
    if (saver == 0) {
      while (WriteFileAtomically(path, second) && WriteFileAtomically(path, first)) continue;
      _exit(1);
    }
    char nothing = 0;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    return saver;
  }

  TempFolder folder;
  std::filesystem::path path = folder.path() / "save.dat";
  std::string first = std::string(3000, '\0');
  std::string second = std::string(2000, '\n');
  LoggedLines log;
};

TEST_F(FilesTest, TellsAbsentEmptyAndUnreadableApart) {
  EXPECT_TRUE(IsAbsent(path));
  EXPECT_EQ(ReadFile(path), std::nullopt);

  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_EQ(ReadFile(path), "");

  std::filesystem::resize_file(path, 1 << 30);
  EXPECT_FALSE(ReadFile(path).has_value());

  EXPECT_FALSE(IsAbsent(folder.path()));
  EXPECT_EQ(ReadFile(folder.path()), std::nullopt);
}

// Opening a FIFO could wait forever for a writer, and opening a device could do something.
TEST_F(FilesTest, ReadsNothingFromWhatIsNotAPlainFileAndNeverWaits) {
  for (const auto& [name, make] : kNotPlainFiles) {
    std::filesystem::remove(path);
    if (!make(path)) continue;  // a device, for a user who may not make one
    EXPECT_FALSE(IsAbsent(path)) << name;
    EXPECT_EQ(ReadFile(path), std::nullopt) << name;
  }
}

// Taken for damage, such a file would be set aside and the player's progress started afresh.
TEST_F(FilesTest, ThatIsThereButCannotBeReadIsNoDamageAndStopsTheGame) {
  const std::filesystem::path beyond_the_longest_path =
      MakeLongFolder(folder.path(), 4080) / "progressSave.dat";
  MakeUnreadable(path);
  for (const auto& unreadable : {beyond_the_longest_path, path}) {
    EXPECT_FALSE(IsAbsent(unreadable));
    try {
      ReadFile(unreadable);
      ADD_FAILURE() << unreadable << " was read";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), "Can't read " + unreadable.string() + ": File name too long");
    }
  }
}

// The trial's file is as long as any that the game saves, and its temporary as long as theirs.
TEST_F(FilesTest, TrialSaveLeavesNothingAndFailsExactlyWhereTheGamesSavesWould) {
  EXPECT_EQ(WhyCannotSaveIn(folder.path()), std::nullopt);
  EXPECT_EQ(FileCount(), 0);

  std::size_t longest = 0;
  for (std::size_t length = 4000; length < 4090; ++length) {
    if (!WhyCannotSaveIn(MakeLongFolder(folder.path() / "a", length))) longest = length;
  }
  ASSERT_GT(longest, 0u);
  const auto saves_in = [this](std::size_t length) {
    return WriteFileAtomically(MakeLongFolder(folder.path() / "b", length) / "achievements.json",
                               first);
  };
  EXPECT_TRUE(saves_in(longest));
  EXPECT_FALSE(saves_in(longest + 1));
  EXPECT_EQ(WhyCannotSaveIn(MakeLongFolder(folder.path() / "c", longest + 1)),
            "File name too long");
}

// Room may be made before the next save, so a full disk does not stop the game; a disk that can
// take nothing at all does.
TEST_F(FilesTest, TrialSavePassesOnAFullDiskAndFailsOnOneThatIsReadOnly) {
  const SmallDisk disk(64 << 10);
  if (disk.lack()) GTEST_SKIP() << *disk.lack();
  disk.Fill();
  EXPECT_FALSE(WriteFileAtomically(disk.path() / "achievements.json", first));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("No space left on device")));
  EXPECT_EQ(WhyCannotSaveIn(disk.path()), std::nullopt);

  disk.Empty();
  disk.MakeReadOnly();
  EXPECT_EQ(WhyCannotSaveIn(disk.path()), "Read-only file system");
}

// What the next start would refuse to read must not take the place of what it can.
TEST_F(FilesTest, WritesNoFileLargerThanItReads) {
  ASSERT_TRUE(WriteFileAtomically(path, first));
  std::string largest(kLargestFile, 'x');
  EXPECT_FALSE(WriteFileAtomically(path, largest + 'x'));
  EXPECT_EQ(ReadFile(path), first);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path.string())));
  EXPECT_EQ(FileCount(), 1);

  ASSERT_TRUE(WriteFileAtomically(path, largest));
  EXPECT_EQ(ReadFile(path), largest);
}

TEST_F(FilesTest, WriteThatFailsHalfWayKeepsTheOldFile) {
  ASSERT_TRUE(WriteFileAtomically(path, first));
  {
    const FullDisk full(second.size() / 2);
    EXPECT_FALSE(WriteFileAtomically(path, second));
  }
  EXPECT_EQ(ReadFile(path), first);
  EXPECT_EQ(FileCount(), 1);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path.string())));

  EXPECT_TRUE(WriteFileAtomically(path, second));
  EXPECT_EQ(ReadFile(path), second);
}

TEST_F(FilesTest, ReportsAFailureToOpenOrToRename) {
  EXPECT_FALSE(WriteFileAtomically(folder.path() / "missing/save.dat", first));
  std::filesystem::create_directory(path);
  EXPECT_FALSE(WriteFileAtomically(path, first));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(": open"), HasSubstr(": rename")));
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilesTest, KilledSaverLeavesTheOldFileOrTheNewOne) {
  ASSERT_TRUE(WriteFileAtomically(path, first));
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    const pid_t saver = StartSavingForever();
    ASSERT_GT(saver, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;
    ASSERT_THAT(ReadFile(path), AnyOf(first, second)) << "in round " << round;
  }
  RemoveLeftoverTemporaries(folder.path());
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(FilesTest, TwoSaversNeverFinishEachOthersFile) {
  ASSERT_TRUE(WriteFileAtomically(path, first));
  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    const pid_t savers[] = {StartSavingForever(), StartSavingForever()};
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    for (const pid_t saver : savers) {
      ASSERT_GT(saver, 0);
      kill(saver, SIGKILL);
      int status = 0;
      ASSERT_EQ(waitpid(saver, &status, 0), saver);
      ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;
    }
    ASSERT_THAT(ReadFile(path), AnyOf(first, second)) << "in round " << round;
  }
}

}  // namespace
}  // namespace oska
