#include "platform/storage/preferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "support/full_disk.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  std::filesystem::path path = folder.path() / "preferences.json";
  LoggedLines log;
};

TEST_F(PreferencesTest, KeepsValuesAndTheirDeletionAcrossRuns) {
  Preferences first(path);
  first.SetInt("Music", -3);
  first.SetFloat("Version", 1.0f);
  first.Save();
  EXPECT_EQ(ReadFile(path), "{\n  \"Music\": -3,\n  \"Version\": 1.0\n}\n");

  Preferences second(path);
  EXPECT_EQ(second.GetInt("Music", 5), -3);
  EXPECT_EQ(second.GetInt("Version", 5), 5);
  second.DeleteAll();
  second.Save();

  EXPECT_EQ(Preferences(path).GetInt("Music", 5), 5);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PreferencesTest, WritesOnlyWhatChanged) {
  WriteFileAtomically(path, R"({"Music": 3, "Version": 1.1})");
  Preferences preferences(path);
  std::filesystem::remove(path);
  preferences.SetInt("Music", 3);
  preferences.SetFloat("Version", 1.1f);
  preferences.Save();
  EXPECT_TRUE(IsAbsent(path));
}

TEST_F(PreferencesTest, TriesAgainAfterAFailedWrite) {
  Preferences preferences(path);
  preferences.SetInt("Music", 3);
  {
    const FullDisk full(4);
    preferences.Save();
  }
  EXPECT_TRUE(IsAbsent(path));
  preferences.Save();
  EXPECT_EQ(Preferences(path).GetInt("Music"), 3);
}

TEST_F(PreferencesTest, DamagedFileIsLoggedAndTheDefaultsApply) {
  const std::string damaged_files[] = {
      "",
      R"({"Music": 3)",
      "[3]",
      R"({"Music": 3, "Sound": "loud"})",
      R"({"Music": 4294967299})",
      R"({"Music": 3, "Version": 1e300})",
      R"({"Music": 3, "Version": 1e999})",
      "{\"Music\": 3, \"\xff\": 1}",
      R"({"Music": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
  };
  for (const std::string& damaged : damaged_files) {
    SCOPED_TRACE(damaged.substr(0, 40));
    WriteFileAtomically(path, damaged);
    EXPECT_EQ(Preferences(path).GetInt("Music", 5), 5);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path.string())));
  }
}

}  // namespace
}  // namespace oska
