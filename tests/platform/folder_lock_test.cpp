#include "platform/storage/folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Each lock opens the file afresh, so two in one process conflict as two processes would.
TEST(FolderLock, KeepsOutASecondHolderUntilTheFirstIsGone) {
  const TempFolder folder;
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
  for (const char* leftover : {"preferences.json.123-1.tmp", "progressSave.dat.tmp"}) {
    WriteFileAtomically(folder.path() / leftover, "half");
  }
  const FolderLock lock(folder.path());
  EXPECT_THAT(NamesIn(folder.path()), UnorderedElementsAre("preferences.json", "oska.lock"));
}

TEST(FolderLock, ThatCannotBeMadeIsLoggedAndLetsThePlayerPlayOn) {
  const TempFolder folder;
  LoggedLines log;
  EXPECT_NO_THROW(const FolderLock lock(folder.path() / "gone"));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Can't lock " + folder.path().string())));
}

}  // namespace
}  // namespace oska
