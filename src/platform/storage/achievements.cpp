/*
 * Loads the identifiers into two sets, one of all that are unlocked and one of those known only
 * from the file. Unlocking takes an identifier out of the second set, trims the first to the
 * store's room and writes it whole. Whether that write went in decides if a repeated unlock writes
 * again.
 */
#include "platform/storage/achievements.h"

#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/shallow_json.h"

namespace oska {

using nlohmann::json;

Achievements::Achievements(std::filesystem::path path, FileSaver saver)
    : path_(std::move(path)), saver_(std::move(saver)) {
  if (IsAbsent(path_)) return;
  // What ReadFile gives nothing for, such as a folder or an oversized file, is parsed as empty
  // text.
  const ShallowJson file = ParseShallow(ReadFile(path_).value_or(""));
  const json& ids = file.top;
  if (!ids.is_array()) {
    Log("Damaged achievements in {}; none is unlocked", path_.string());
    SetAside(path_);
    return;
  }
  LimitedLog log(fmt::format("damaged achievements in {}; skipped", path_.string()));
  for (const json& id : ids) {
    if (id.is_string()) {
      unlocked_.insert(id.get<std::string>());
      unclaimed_.insert(id.get<std::string>());
    } else {
      log("Damaged achievement {} in {}; skipped", Describe(id), path_.string());
    }
  }
  if (file.leftOut > 0) {
    Log("{} more achievements in {} do not fit in the store; skipped", file.leftOut,
        path_.string());
  }
}

void Achievements::Unlock(std::string_view id) {
  const bool is_new = unlocked_.emplace(id).second;
  // Done even for an old identifier, so that one unlocked again no longer gives way in MakeRoom.
  if (const auto found = unclaimed_.find(id); found != unclaimed_.end()) unclaimed_.erase(found);
  if (!is_new && is_saved_) return;
  MakeRoom();
  is_saved_ = saver_.Write(path_, json(unlocked_).dump(2) + '\n');
}

// A full store would write more than the next start keeps: the file's identifiers give way, the
// last first, to newer ones.
void Achievements::MakeRoom() {
  std::size_t taken = 0;
  for (const std::string& id : unlocked_) taken += RoomTaken("", id);
  int count = 0;
  // With a, b and c unlocked and b new, c goes first, then a. Once no unclaimed one is left the
  // loop ends, even if the rest is still over the room.
  for (; taken > kStoreRoom && !unclaimed_.empty(); ++count) {
    const auto last = std::prev(unclaimed_.end());
    taken -= RoomTaken("", *last);
    // This erase comes first, as `*last` is gone once its own set drops it.
    unlocked_.erase(*last);
    unclaimed_.erase(last);
  }
  if (count > 0) Log("{} achievements of {} make room for newer ones", count, path_.string());
}

bool Achievements::IsUnlocked(std::string_view id) const { return unlocked_.contains(id); }

}  // namespace oska
