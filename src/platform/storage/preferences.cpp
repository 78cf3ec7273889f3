/*
 * Holds the settings in memory beside a copy of what the file contains, and writes the whole file
 * only when the two differ. Setters touch memory alone; Save and DeleteAll renew the copy once a
 * write succeeds. Keys read from the file and not set since are tracked apart, so that an overfull
 * store can drop those first.
 */
#include "platform/storage/preferences.h"

#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/shallow_json.h"

namespace oska {
namespace {

using nlohmann::json;

template <class T>
bool Fits(double number) {
  // lowest() and not min(), which for a float is the smallest positive number. NaN fails both
  // comparisons, and a double holds every int exactly, so 2147483647 fits an int and 2147483648
  // does not.
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

json ToJson(const Preferences::Values::mapped_type& value) {
  return std::visit([](auto number) { return json(number); }, value);
}

// Nothing unless the value is a number that fits.
std::optional<Preferences::Values::mapped_type> NumberIn(const json& value) {
  // An integer too large for an int is not tried as a float: 3000000000 gives nothing.
  if (value.is_number_integer() && Fits<int>(value.get<double>())) return value.get<int>();
  if (value.is_number_float() && Fits<float>(value.get<double>())) return value.get<float>();
  return std::nullopt;
}

}  // namespace

// One bad value costs only itself; a file that is not an object at all is kept for the player.
Preferences::Preferences(std::filesystem::path path, FileSaver saver)
    : path_(std::move(path)), saver_(std::move(saver)) {
  if (IsAbsent(path_)) return;
  const ShallowJson file = ParseShallow(ReadFile(path_).value_or(""));
  const json& object = file.top;
  if (!object.is_object()) {
    Log("Damaged preferences in {}; the defaults apply", path_.string());
    SetAside(path_);
    return;
  }
  LimitedLog log(fmt::format("damaged preferences in {}; their defaults apply", path_.string()));
  for (const auto& [key, value] : object.items()) {
    if (const auto number = NumberIn(value)) {
      values_[key] = *number;
      unclaimed_.insert(key);
    } else {
      log("Damaged preference {} in {}; its default applies", Excerpt(key), path_.string());
    }
  }
  if (file.leftOut > 0) {
    Log("{} more preferences in {} do not fit in the store; their defaults apply", file.leftOut,
        path_.string());
  }
  saved_ = values_;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const int* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return number != nullptr ? *number : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Set(std::string_view key, Values::mapped_type value) {
  values_[std::string(key)] = value;
  // Even an equal value claims its key, which MakeRoom then no longer drops.
  if (const auto found = unclaimed_.find(key); found != unclaimed_.end()) unclaimed_.erase(found);
}

bool Preferences::DeleteAll(Values left) {
  // The exchange comes first because Contents writes from the members. With unclaimed_ empty,
  // MakeRoom drops none of the values left.
  deleted_ = std::exchange(values_, std::move(left));
  deletedUnclaimed_ = std::exchange(unclaimed_, {});
  if (values_ == saved_ || saver_.WriteOrForget(path_, Contents())) {
    saved_ = values_;
    return true;
  }
  values_ = std::exchange(deleted_, {});
  unclaimed_ = std::exchange(deletedUnclaimed_, {});
  return false;
}

bool Preferences::UndoDeleteAll() {
  // Valid once after each DeleteAll that returned true: otherwise deleted_ is empty, and an empty
  // store would be saved. Values set since the deletion are lost.
  values_ = std::exchange(deleted_, {});
  unclaimed_ = std::exchange(deletedUnclaimed_, {});
  return Save();
}

bool Preferences::Save() {
  if (values_ == saved_) return true;
  if (!saver_.Write(path_, Contents())) return false;
  // Copied after Contents, which may have dropped some of values_; an earlier copy would differ
  // from the file.
  saved_ = values_;
  return true;
}

// What the file is to hold, the store brought within its room.
std::string Preferences::Contents() {
  MakeRoom();
  json object = json::object();
  for (const auto& [key, value] : values_) object[key] = ToJson(value);
  return object.dump(2) + '\n';
}

// A full store would write more than the next start keeps: the file's values give way, the last
// first, to those that were set since.
void Preferences::MakeRoom() {
  std::size_t taken = 0;
  // A key "volume" with the value 80 takes 6 + 2 = 8 bytes.
  for (const auto& [key, value] : values_) taken += RoomTaken(key, ToJson(value));
  int count = 0;
  for (; taken > kStoreRoom && !unclaimed_.empty(); ++count) {
    // Always found, as each unclaimed key is also in values_. The last is the last in key order,
    // not in the file's.
    const auto last = values_.find(*unclaimed_.rbegin());
    taken -= RoomTaken(last->first, ToJson(last->second));
    values_.erase(last);
    unclaimed_.erase(std::prev(unclaimed_.end()));
  }
  if (count > 0) Log("{} preferences of {} make room for newer ones", count, path_.string());
}

}  // namespace oska
