/*
 * Holds the progress table in memory and mirrors it to one file. The constructor fills in the
 * defaults, so reads work before ProgressLoad or without a file. SetVars changes a value and
 * writes the whole table; a reset swaps in the defaults and swaps back if they cannot be written.
 * Each successful save also marks the file in the preferences as one to be loaded.
 */
#include "core/save_control.h"

#include <algorithm>
#include <utility>

#include "core/game_controller.h"
#include "core/settings.h"
#include "core/steam_script.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

constexpr int kUnknownVariable = 100;

fs::path FilePath() { return System().DataFolder() / "progressSave.dat"; }

// Once the file holds the table, and not before: after a deletion, the preferences say that the
// file left behind is not the game's.
void MarkToBeLoaded() { StoreSetting("ProgressShouldBeLoaded", 1); }

// A template so that a const table gives a pointer to const, and SetVars gets one it can write
// through. The pointer holds only until the table is changed in size or replaced.
template <class Table>
auto* FindValue(Table& table, std::string_view key) {
  const auto pair = std::ranges::find(table, key, &ProgressTable::value_type::first);
  return pair == table.end() ? nullptr : &pair->second;
}

// Reports an unreadable file, a bad format and a bad CHAPTER_OPEN alike as NrbfError, so that
// ProgressLoad needs one handler. CHAPTER_OPEN must lie from -1 to 10; other values are not
// checked.
ProgressTable ReadProgress(const fs::path& path) {
  const auto bytes = ReadFile(path);
  if (!bytes) throw NrbfError("it is no regular file of at most 64 MiB");
  ProgressTable table = DecodeProgress(*bytes);
  const int* finished = FindValue(table, "CHAPTER_OPEN");
  if (!finished || *finished < kNothingFinished || *finished > kAllFinished) {
    throw NrbfError("CHAPTER_OPEN is missing or out of range");
  }
  return table;
}

}  // namespace

SaveControl::SaveControl(Node& node) : Persistent(node) { SetDictionary(); }

// Makes 32 rows: the two named ones, then ACHIEVEMENT_1 to ACHIEVEMENT_15 and ITEM_1 to ITEM_15.
ProgressTable SaveControl::Defaults() {
  ProgressTable table{{"TUTORIAL_DONE", 0}, {"CHAPTER_OPEN", kNothingFinished}};
  for (const char* family : {"ACHIEVEMENT", "ITEM"}) {
    for (int n = 1; n <= 15; ++n) table.emplace_back(fmt::format("{}_{}", family, n), 0);
  }
  return table;
}

bool SaveControl::HasFile() { return !IsAbsent(FilePath()); }

int SaveControl::GetVars(std::string_view mKey) const {
  const int* value = FindValue(DictionaryVariables, mKey);
  if (!value) {
    Log("Can't get variable int from {}", mKey);
    return kUnknownVariable;
  }
  Log("{} is {}", mKey, *value);
  // In a developer's build the value returned for CHAPTER_OPEN can differ from the stored one just
  // logged.
  return mKey == "CHAPTER_OPEN" && Game().IsForDev ? Game().SolvedEpisode : *value;
}

void SaveControl::SetVars(std::string_view mKey, int mNum) {
  if (int* value = FindValue(DictionaryVariables, mKey)) {
    *value = mNum;
    Log("Updated var to {} in the key of {}", mNum, mKey);
    ProgressSave();
  } else {
    Log("Can't update var in the key {}", mKey);
  }
  // Runs for an unknown key too, and after the table has been updated, so it sees the new value.
  SteamScript::UpdateAchievementForMobile();
}

bool SaveControl::ResetAllEpisodeResults() {
  ProgressTable kept = std::exchange(DictionaryVariables, Defaults());
  // Must not be retried: a later success would wipe the progress that the caller was told is still
  // there.
  if (!ProgressSave(IfItFails::kForget)) {
    DictionaryVariables = std::move(kept);
    return false;
  }
  Log("에피소드 결과 삭제 완료");
  return true;
}

void SaveControl::ProgressLoad() {
  if (!HasFile()) {
    Log("There's no progressSave.dat file. ProgressSave list added");
    return;
  }
  const fs::path path = FilePath();
  Log("Found file : {}", path.string());
  try {
    // The table is assigned only once the whole file has been read and checked, so a failure never
    // leaves it half loaded.
    DictionaryVariables = ReadProgress(path);
    Log("All saved lists are loaded.");
  } catch (const NrbfError& error) {
    Log("Can't load {}: {}", path.string(), error.what());
    SetAside(path);
    SetDictionary();
  }
}

bool SaveControl::ProgressSave(IfItFails ifItFails) const {
  const fs::path path = FilePath();
  std::string bytes = EncodeProgress(DictionaryVariables);
  // MarkToBeLoaded goes along with the bytes for the case where the write succeeds only on a later
  // try, after this function has returned false.
  const bool isSaved = ifItFails == IfItFails::kForget
                           ? Saver().WriteOrForget(path, bytes)
                           : Saver().Write(path, std::move(bytes), MarkToBeLoaded);
  if (!isSaved) return false;
  Log("Saved file : {}", path.string());
  MarkToBeLoaded();
  return true;
}

}  // namespace oska
