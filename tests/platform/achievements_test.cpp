/*
 * Unlocks achievements and reads them back from a JSON array of identifiers, on good, damaged,
 * oversized and unreadable files. A test usually plants a file, constructs Achievements on it and
 * compares the unlocked identifiers and the logged lines with what it expects. A second object on
 * the same path shows what has reached the disk, as opposed to what the first holds in memory.
 * log.Take() hands over the lines gathered so far, so each check sees those since the last.
 */
#include "platform/storage/achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"
#include "platform/storage/shallow_json.h"
#include "support/full_disk.h"
#include "support/logged_lines.h"
#include "support/odd_files.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

class AchievementsTest : public testing::Test {
 protected:
  TempFolder folder;
  // Built from `folder`, so it has to be declared after it.
  std::filesystem::path path = folder.path() / "achievements.json";
  LoggedLines log;
};

TEST_F(AchievementsTest, UnlockingAgainWritesOnlyAfterAFailure) {
  Achievements achievements(path);
  {
    // Four bytes are too few for even the shortest array with this identifier, ["A"], which takes
    // five.
    const FullDisk full(4);
    achievements.Unlock("A");
  }
  EXPECT_TRUE(achievements.IsUnlocked("A"));
  // A is unlocked in memory already, but its save failed, so this call has to write.
  achievements.Unlock("A");
  EXPECT_TRUE(Achievements(path).IsUnlocked("A"));
  EXPECT_FALSE(Achievements(path).IsUnlocked("B"));

  std::filesystem::remove(path);
  achievements.Unlock("A");
  // The last save went well, so unlocking again writes nothing and the removed file stays away.
  EXPECT_TRUE(IsAbsent(path));
}

TEST_F(AchievementsTest, KeepsEachGoodIdentifierAndSkipsEachBadOne) {
  WriteFileAtomically(path, R"(["A", 1, null, ["B"], -1e999, 18446744073709551616, "C"])");
  const Achievements achievements(path);
  EXPECT_TRUE(achievements.IsUnlocked("A"));
  EXPECT_TRUE(achievements.IsUnlocked("C"));
  EXPECT_FALSE(achievements.IsUnlocked("B"));
  const std::vector<std::string> lines = log.Take();
  // One line for each of the five bad elements. The two numbers that don't fit are -1e999, beyond
  // a double, and 18446744073709551616, which is 2 to the 64th and one more than 64 bits hold.
  EXPECT_THAT(lines, testing::SizeIs(5));
  EXPECT_THAT(lines, testing::Contains("Damaged achievement a number that does not fit in " +
                                       path.string() + "; skipped")
                         .Times(2));
}

// Deep enough to overflow the stack of a reader that walks it, or of one that writes it out.
TEST_F(AchievementsTest, KeepsTheGoodIdentifiersOfAFileOfAnyDepthOrLength) {
  std::string ids = R"(["A", )" + std::string(100'000, '[') + std::string(100'000, ']');
  for (int n = 0; n < 1'000; ++n) ids += R"(, {"B": 1})";
  WriteFileAtomically(path, ids + R"(, "C"])");
  const Achievements achievements(path);
  EXPECT_TRUE(achievements.IsUnlocked("A"));
  EXPECT_TRUE(achievements.IsUnlocked("C"));
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 6);
  EXPECT_EQ(lines[0], "Damaged achievement an array in " + path.string() + "; skipped");
  EXPECT_EQ(lines[1], "Damaged achievement an object in " + path.string() + "; skipped");
  // One deep array and 1,000 objects make 1,001 bad elements: five get lines of their own and the
  // last line counts the other 996.
  EXPECT_EQ(lines[5], "… and 996 more damaged achievements in " + path.string() + "; skipped");
  EXPECT_FALSE(IsAbsent(path));
}

TEST_F(AchievementsTest, KeepsTheIdentifiersThatFitItsRoomAndReadsBackAllItWrites) {
  std::string ids = R"(["A")";
  // Fills the list to twice the room, so the identifier added at its end is past what can be kept.
  for (int n = 0; ids.size() < kStoreRoom * 2; ++n) ids += fmt::format(R"(, "k{:06}")", n);
  WriteFileAtomically(path, ids + R"(, "Cherries"])");
  Achievements achievements(path);
  EXPECT_TRUE(achievements.IsUnlocked("A"));
  EXPECT_FALSE(achievements.IsUnlocked("Cherries"));
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("do not fit")));

  achievements.Unlock("Cherries");
  const Achievements again(path);
  EXPECT_TRUE(again.IsUnlocked("A"));
  EXPECT_TRUE(again.IsUnlocked("Cherries"));
  // One line for both the unlocking and the reading back, so the file written was read without a
  // complaint of its own.
  EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("make room")));
}

TEST_F(AchievementsTest, WritesNothingWhileTheFolderIsNotTheGames) {
  bool mayWrite = false;
  Achievements achievements(path, FileSaver([&mayWrite] { return mayWrite; }));
  achievements.Unlock("A");
  EXPECT_TRUE(IsAbsent(path));
  // The saver asks again at each save, so the unlock that was held back is written by the next
  // call.
  mayWrite = true;
  achievements.Unlock("A");
  EXPECT_TRUE(Achievements(path).IsUnlocked("A"));
}

TEST_F(AchievementsTest, FileThatIsNotAnArrayIsSetAsideAndUnlocksNothing) {
  const std::string damaged_files[] = {"", R"(["A")", R"("A")", R"({"A": 1})"};
  for (const std::string& damaged : damaged_files) {
    WriteFileAtomically(path, damaged);
    EXPECT_FALSE(Achievements(path).IsUnlocked("A")) << damaged;
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr(path.string()),
                                                 testing::HasSubstr(".damaged-")))
        << damaged;
    // The damaged file has been moved away, which frees the path for the next one.
    EXPECT_TRUE(IsAbsent(path));
  }
  Achievements(path).Unlock("A");
  EXPECT_TRUE(Achievements(path).IsUnlocked("A"));
  for (std::size_t i = 0; i < std::size(damaged_files); ++i) {
    // The copies are numbered from 1, so the empty file is .damaged-1, and none has overwritten
    // another.
    EXPECT_EQ(ReadFile(path.string() + ".damaged-" + std::to_string(i + 1)), damaged_files[i]);
  }
}

TEST_F(AchievementsTest, FileThatIsThereButCannotBeReadStopsTheGameAndIsLeftAsItIs) {
  MakeUnreadable(path);
  EXPECT_THROW(Achievements achievements(path), FatalError);
  // The link is still in place, neither set aside as damage nor replaced by a new file.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_TRUE(log.Take().empty());
}

}  // namespace
}  // namespace oska
