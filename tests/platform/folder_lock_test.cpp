/*
 * Checks that a FolderLock gives a folder to one holder at a time, through a file named oska.lock
 * inside it, and throws a FatalError when it can't. The first tests construct locks on folders in
 * different states and look at the error's text. The fixture then starts from a lock whose folder
 * has been deleted and asks Keep() to win it back: true means the folder is held again, false that
 * it is not. LoggedLines captures what Keep() reports, so those tests also pin how many lines it
 * writes.
 */
#include "platform/storage/folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"
#include "support/logged_lines.h"
#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Returns bare file names in the order of the directory iterator, which is unspecified, so compare
// them without regard to order.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Each lock opens the file afresh, so two in one process conflict as two processes would.
TEST(FolderLock, KeepsOutASecondHolderUntilTheFirstIsGone) {
  const TempFolder folder;
  // An optional, so that reset() can release the lock in the middle of the test.
  std::optional<FolderLock> first(std::in_place, folder.path());
  try {
    const FolderLock second(folder.path());
    ADD_FAILURE() << "two holders";
  } catch (const FatalError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("Another copy of the game is already using " + folder.path().string()));
  }
  first.reset();
  EXPECT_NO_THROW(const FolderLock again(folder.path()));
}

TEST(FolderLock, ClearsWhatKilledWritersLeft) {
  const TempFolder folder;
  WriteFileAtomically(folder.path() / "preferences.json", "{}");
  // Both shapes of temporary name must go, with and without a number before .tmp, while the
  // finished preferences.json stays.
  for (const char* leftover : {"preferences.json.123-1.tmp", "progressSave.dat.tmp"}) {
    WriteFileAtomically(folder.path() / leftover, "half");
  }
  const FolderLock lock(folder.path());
  EXPECT_THAT(NamesIn(folder.path()), UnorderedElementsAre("preferences.json", "oska.lock"));
}

// Root may open any file, so the lock files that only another user cannot read are left out.
TEST(FolderLock, ThatCannotBeTakenStopsTheGameInOneLineThatNamesTheFileAndTheCause) {
  const TempFolder folder;
  const fs::path lock = folder.path() / "oska.lock";
  // Each case prepares the folder, then names the cause that ends the message. Both links are
  // refused as links, whether the folder of the target is missing or, as with the relative target
  // "made", the target could be created beside the link.
  const struct {
    const char* name;
    std::function<void()> make;
    const char* cause;
  } cases[] = {
      {"no folder", [&] { fs::remove(lock.parent_path()); }, "No such file or directory"},
      {"a folder", [&] { fs::create_directory(lock); }, "Is a directory"},
      {"a link to nowhere", [&] { fs::create_symlink(folder.path() / "gone/lock", lock); },
       "It is a link"},
      {"a link to a file that could be made", [&] { fs::create_symlink("made", lock); },
       "It is a link"},
  };
  for (const auto& [name, make, cause] : cases) {
    // Gives each case an empty folder. The first case depends on it too, since fs::remove deletes
    // a directory only when it is empty.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    make();
    try {
      const FolderLock taken(folder.path());
      ADD_FAILURE() << name << ": taken";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), "Can't lock " + lock.string() + ": " + cause) << name;
    }
  }
}

// Opening a FIFO as a file could wait for a writer forever, and freeze the game with no word.
TEST(FolderLock, ThatIsNotAPlainFileStopsTheGameAtOnceAndStaysAsItIs) {
  const TempFolder folder;
  const fs::path lock = folder.path() / "oska.lock";
  for (const auto& [name, make] : kNotPlainFiles) {
    fs::remove(lock);
    if (!make(lock)) continue;  // a device, for a user who may not make one
    // symlink_status looks at the entry itself and not at what a link points to, so a link
    // replaced by a file would show.
    const fs::file_type type = fs::symlink_status(lock).type();
    try {
      const FolderLock taken(folder.path());
      ADD_FAILURE() << name << ": taken";
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), "Can't lock " + lock.string() + ": It is not a plain file") << name;
    }
    EXPECT_EQ(fs::symlink_status(lock).type(), type) << name;
  }
}

// As when the player clears the folder while the game is open.
class FolderLockOfAFolderThatWentAway : public testing::Test {
 protected:
  FolderLockOfAFolderThatWentAway() {
    fs::create_directories(folder);
    lock.emplace(folder);
    // Deletes the parent as well, so that Keep() has two levels to make again.
    fs::remove_all(home.path() / "share");
  }

  // Members are initialised in this order before the constructor body runs: folder needs home, and
  // log is already capturing when the body takes the lock.
  TempFolder home;
  fs::path folder = home.path() / "share/oska";
  std::optional<FolderLock> lock;
  LoggedLines log;
};

TEST_F(FolderLockOfAFolderThatWentAway, MakesItAgainForTheOwnerAloneAndLocksItBeforeAWrite) {
  ASSERT_TRUE(lock->Keep());
  // Both levels must be closed to the group and to others, not just the innermost one.
  for (const fs::path& made : {folder.parent_path(), folder}) {
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
  }
  // A second holder is turned away, which shows that the new file is really locked and not merely
  // made.
  EXPECT_THROW(const FolderLock second(folder), FatalError);
  ASSERT_TRUE(WriteFileAtomically(folder / "preferences.json", "{}"));
  EXPECT_EQ(ReadFile(folder / "preferences.json"), "{}");
  // With the lock in place, another call succeeds without adding a line to the log.
  EXPECT_TRUE(lock->Keep());
  EXPECT_THAT(log.Take(), ElementsAre("Made " + folder.string() + " again, and locked it"));
}

TEST_F(FolderLockOfAFolderThatWentAway, OfWhichOnlyTheLockWentAwayIsLockedAgain) {
  // Puts back the folder without its lock file, so the message speaks of locking alone and not of
  // making.
  fs::create_directories(folder);
  ASSERT_TRUE(lock->Keep());
  EXPECT_THROW(const FolderLock second(folder), FatalError);
  EXPECT_THAT(log.Take(), ElementsAre("Locked " + folder.string() + " again"));
}

TEST_F(FolderLockOfAFolderThatWentAway, ReplacedByWhatIsNotAPlainFileIsLostWithoutAWait) {
  fs::create_directories(folder);
  for (const auto& [name, make] : kNotPlainFiles) {
    fs::remove(folder / "oska.lock");
    if (!make(folder / "oska.lock")) continue;
    EXPECT_FALSE(lock->Keep()) << name;
    EXPECT_THAT(log.Take(),
                ElementsAre("Nothing is saved: Can't lock " + (folder / "oska.lock").string() +
                            ": It is not a plain file"))
        << name;
  }
  // A failed Keep() is not final: once the obstacle is gone, the same object takes the lock again.
  fs::remove(folder / "oska.lock");
  EXPECT_TRUE(lock->Keep());
}

TEST_F(FolderLockOfAFolderThatWentAway, LeavesTheNewFolderToTheCopyThatHoldsIt) {
  fs::create_directories(folder);
  std::optional<FolderLock> second(std::in_place, folder);
  // Has the form of a leftover but belongs to the second holder, so Keep() may clear such files
  // only once it has the lock.
  WriteFileAtomically(folder / "preferences.json.1-1.tmp", "being written");
  EXPECT_FALSE(lock->Keep());
  EXPECT_THAT(log.Take(),
              ElementsAre("Nothing is saved: Another copy of the game is already using " +
                          folder.string()));
  EXPECT_EQ(ReadFile(folder / "preferences.json.1-1.tmp"), "being written");

  second.reset();
  EXPECT_TRUE(lock->Keep());
}

}  // namespace
}  // namespace oska
