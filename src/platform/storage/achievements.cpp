#include "platform/storage/achievements.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/shallow_json.h"

namespace oska {

using nlohmann::json;

Achievements::Achievements(std::filesystem::path path, WriteCheck mayWrite)
    : path_(std::move(path)), mayWrite_(std::move(mayWrite)) {
  if (IsAbsent(path_)) return;
  const json ids = ParseShallow(ReadFile(path_).value_or(""));
  if (!ids.is_array()) {
    Log("Damaged achievements in {}; none is unlocked", path_.string());
    SetAside(path_);
    return;
  }
  LimitedLog log(fmt::format("damaged achievements in {}; skipped", path_.string()));
  for (const json& id : ids) {
    if (id.is_string()) {
      unlocked_.insert(id.get<std::string>());
    } else {
      log("Damaged achievement {} in {}; skipped", Describe(id), path_.string());
    }
  }
}

void Achievements::Unlock(std::string_view id) {
  const bool is_new = unlocked_.emplace(id).second;
  if (!is_new && is_saved_) return;
  is_saved_ = mayWrite_() && WriteFileAtomically(path_, json(unlocked_).dump(2) + '\n');
}

bool Achievements::IsUnlocked(std::string_view id) const { return unlocked_.contains(id); }

}  // namespace oska
