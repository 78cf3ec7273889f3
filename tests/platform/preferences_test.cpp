/*
 * Checks how Preferences loads a JSON file, answers with defaults for what it can't use, and
 * writes back on Save(). Most tests prepare the file, construct a store on it, and then compare
 * the values, the log and the file that Save() leaves. A bad value costs only itself, a file that
 * is no JSON object is moved aside, and one that can't be read at all stops the game. Constructing
 * a second store on the same path stands for the next run.
 */
#include "platform/storage/preferences.h"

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

using testing::AllOf;
using testing::Contains;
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
  // The keys come out sorted, and 1.0 keeps its decimal point, which lets the next run tell a
  // float from an integer.
  EXPECT_EQ(ReadFile(path), "{\n  \"Music\": -3,\n  \"Version\": 1.0\n}\n");

  Preferences second(path);
  EXPECT_EQ(second.GetInt("Music", 5), -3);
  // A value of the other type counts as missing, so the default is returned.
  EXPECT_EQ(second.GetInt("Version", 5), 5);
  second.DeleteAll();
  second.Save();

  EXPECT_EQ(Preferences(path).GetInt("Music", 5), 5);
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PreferencesTest, WritesOnlyWhatChanged) {
  WriteFileAtomically(path, R"({"Music": 3, "Version": 1.1})");
  Preferences preferences(path);
  // With the file gone, a needless write would bring it back. Setting 1.1f must count as no change
  // although the file's 1.1 has no exact float, so the comparison has to be made in float.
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
    // The disk is full only within this block. The failed Save() must keep the change pending,
    // since the next one writes it without another SetInt.
    const FullDisk full(4);
    preferences.Save();
  }
  EXPECT_TRUE(IsAbsent(path));
  preferences.Save();
  EXPECT_EQ(Preferences(path).GetInt("Music"), 3);
}

TEST_F(PreferencesTest, KeepsEachGoodValueAndSkipsEachBadOne) {
  // Big is 2 to the 32nd plus 3, which would become 3 if it were cut to 32 bits, and Huge is
  // beyond the range of a float. Deep nests 100,000 arrays, enough to exhaust the stack of a
  // parser that recurses into each.
  WriteFileAtomically(path, R"({"Music": 3, "Sound": "loud", "Big": 4294967299, "Huge": 1e300,)"
                            R"( "None": null, "Version": 1.5, "Effects": 2,)"
                            R"( "Deep": )" +
                                std::string(100'000, '[') + std::string(100'000, ']') + "}");
  Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("Music"), 3);
  EXPECT_EQ(preferences.GetInt("Effects"), 2);
  EXPECT_EQ(preferences.GetInt("Big", 5), 5);
  const std::vector<std::string> lines = log.Take();
  EXPECT_EQ(lines.size(), 5);
  for (const char* key : {"Sound", "Big", "Huge", "None", "Deep"}) {
    EXPECT_THAT(lines, Contains(AllOf(HasSubstr(key), HasSubstr(path.string()))));
  }

  preferences.SetInt("Music", 4);
  preferences.Save();
  // The skipped values are gone from the file after a save; the good ones stay, including those
  // that were not touched.
  EXPECT_EQ(ReadFile(path), "{\n  \"Effects\": 2,\n  \"Music\": 4,\n  \"Version\": 1.5\n}\n");
}

// The bounds of a double or of a 64-bit integer are no reason to lose the values beside one.
TEST_F(PreferencesTest, KeepsTheGoodValuesBesideANumberThatDoesNotFit) {
  // Two numbers beyond a double, then 2 to the 64th, one more than an unsigned 64-bit integer
  // holds, one less than the lowest signed one, and 400 digits.
  for (const std::string& number :
       {std::string("1e400"), std::string("-1e999"), std::string("18446744073709551616"),
        std::string("-9223372036854775809"), std::string(400, '9')}) {
    SCOPED_TRACE(number);
    WriteFileAtomically(path, R"({"Music": 3, "Far": )" + number + R"(, "Effects": 2})");
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("Music"), 3);
    EXPECT_EQ(preferences.GetInt("Effects"), 2);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("preference Far in " + path.string())));
    EXPECT_FALSE(IsAbsent(path));
  }
}

// However many values a file holds, the store keeps no more than it can write back whole.
TEST_F(PreferencesTest, KeepsTheValuesThatFitItsRoomAndReadsBackAllItWrites) {
  std::string values = R"({"Music": 3)";
  // Fills the file to twice the room, so that Effects, which comes last, finds none left.
  for (int n = 0; values.size() < kStoreRoom * 2; ++n) {
    values += fmt::format(R"(, "k{:06}": 1)", n);
  }
  WriteFileAtomically(path, values + R"(, "Effects": 2})");
  Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("Music"), 3);
  EXPECT_EQ(preferences.GetInt("Effects", 5), 5);
  EXPECT_THAT(log.Take(), ElementsAre(AllOf(HasSubstr("more preferences in " + path.string()),
                                            HasSubstr("do not fit"))));

  // The store is full, so a newly set value gets in at the cost of others, and the log says so.
  preferences.SetInt("Effects", 4);
  preferences.Save();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("make room")));
  const Preferences again(path);
  EXPECT_EQ(again.GetInt("Music"), 3);
  EXPECT_EQ(again.GetInt("Effects"), 4);
  // No complaint on reading back: what was written fits the room.
  EXPECT_THAT(log.Take(), IsEmpty());
}

// A hostile file can neither flood the log nor reach the terminal through it.
TEST_F(PreferencesTest, LogsTheFirstFewBadValuesReadablyAndThenHowManyMoreThereWere) {
  // The first key holds terminal escape sequences and the second is 100,001 characters long; the
  // log spells out the one and cuts the other to 64.
  std::string values = R"({"\u001b[2J\u001b]0;owned\u0007": null, "#)" + std::string(100'000, 'k') +
                       R"(": null, "Music": 3)";
  for (int n = 0; n < 50'000; ++n) values += fmt::format(R"(, "{}": "bad")", n);
  WriteFileAtomically(path, values + "}");
  EXPECT_EQ(Preferences(path).GetInt("Music"), 3);
  const std::vector<std::string> lines = log.Take();
  ASSERT_EQ(lines.size(), 6);
  EXPECT_THAT(lines[0], HasSubstr(R"(preference \x1b[2J\x1b]0;owned\x07 in)"));
  EXPECT_THAT(lines[1], HasSubstr("preference #" + std::string(63, 'k') + "… in"));
  // 50,002 values are bad, two here and 50,000 from the loop. Five get a line each, which leaves
  // 49,997.
  EXPECT_EQ(lines[5],
            "… and 49997 more damaged preferences in " + path.string() + "; their defaults apply");
}

TEST_F(PreferencesTest, WritesNothingWhileTheFolderIsNotTheGames) {
  bool mayWrite = false;
  // The saver asks again at each save, so the flag can change under an existing store, and a
  // refused change is kept for later.
  Preferences preferences(path, FileSaver([&mayWrite] { return mayWrite; }));
  preferences.SetInt("Music", 3);
  preferences.Save();
  EXPECT_TRUE(IsAbsent(path));
  mayWrite = true;
  preferences.Save();
  EXPECT_EQ(Preferences(path).GetInt("Music"), 3);
}

TEST_F(PreferencesTest, FileThatIsNotOneObjectIsSetAsideBeforeTheNextSave) {
  // Empty, cut short, an array, a bare string, and an object with a byte that is not valid UTF-8
  // in a key.
  const std::string damaged_files[] = {
      "", R"({"Music": 3)", "[3]", R"("Music")", "{\"Music\": 3, \"\xff\": 1}",
  };
  for (const std::string& damaged : damaged_files) {
    SCOPED_TRACE(damaged);
    WriteFileAtomically(path, damaged);
    Preferences preferences(path);
    EXPECT_EQ(preferences.GetInt("Music", 5), 5);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(path.string()), HasSubstr(".damaged-")));
    preferences.SetInt("Music", 4);
    preferences.Save();
  }
  EXPECT_EQ(Preferences(path).GetInt("Music"), 4);
  for (std::size_t i = 0; i < std::size(damaged_files); ++i) {
    // Each damaged file gets the next free number and keeps its bytes, so no earlier one is
    // overwritten.
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path.string(), i + 1)), damaged_files[i]);
  }
}

// Such as one that another user owns, after a start with more rights: the player's own settings.
TEST_F(PreferencesTest, FileThatIsThereButCannotBeReadStopsTheGameAndIsLeftAsItIs) {
  MakeUnreadable(path);
  EXPECT_THROW(Preferences preferences(path), FatalError);
  // Still the same link, so the file was neither replaced nor set aside.
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  EXPECT_THAT(log.Take(), IsEmpty());
}

}  // namespace
}  // namespace oska
