#include "platform/storage/achievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "support/full_disk.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

class AchievementsTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path path = folder.path() / "achievements.json";
  LoggedLines log;
};

TEST_F(AchievementsTest, UnlockingAgainWritesOnlyAfterAFailure) {
  Achievements achievements(path);
  {
    const FullDisk full(4);
    achievements.Unlock("A");
  }
  EXPECT_TRUE(achievements.IsUnlocked("A"));
  achievements.Unlock("A");
  EXPECT_TRUE(Achievements(path).IsUnlocked("A"));
  EXPECT_FALSE(Achievements(path).IsUnlocked("B"));

  std::filesystem::remove(path);
  achievements.Unlock("A");
  EXPECT_TRUE(IsAbsent(path));
}

TEST_F(AchievementsTest, DamagedFileIsLoggedAndUnlocksNothing) {
  for (const char* damaged : {"", R"(["A")", R"("A")", R"(["A", 1])"}) {
    WriteFileAtomically(path, damaged);
    EXPECT_FALSE(Achievements(path).IsUnlocked("A")) << damaged;
    EXPECT_THAT(log.Take(), testing::SizeIs(1)) << damaged;
  }
}

}  // namespace
}  // namespace oska
