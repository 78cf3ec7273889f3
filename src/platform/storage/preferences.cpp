#include "platform/storage/preferences.h"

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
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

// Nothing unless the value is a number that fits.
std::optional<Preferences::Values::mapped_type> NumberIn(const json& value) {
  if (value.is_number_integer() && Fits<int>(value.get<double>())) return value.get<int>();
  if (value.is_number_float() && Fits<float>(value.get<double>())) return value.get<float>();
  return std::nullopt;
}

}  // namespace

// One bad value costs only itself; a file that is not an object at all is kept for the player.
Preferences::Preferences(std::filesystem::path path, WriteCheck mayWrite)
    : path_(std::move(path)), mayWrite_(std::move(mayWrite)) {
  if (IsAbsent(path_)) return;
  const json object = ParseShallow(ReadFile(path_).value_or(""));
  if (!object.is_object()) {
    Log("Damaged preferences in {}; the defaults apply", path_.string());
    SetAside(path_);
    return;
  }
  LimitedLog log(fmt::format("damaged preferences in {}; their defaults apply", path_.string()));
  for (const auto& [key, value] : object.items()) {
    if (const auto number = NumberIn(value)) {
      values_[key] = *number;
    } else {
      log("Damaged preference {} in {}; its default applies", Excerpt(key), path_.string());
    }
  }
  saved_ = values_;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  const int* number = found == values_.end() ? nullptr : std::get_if<int>(&found->second);
  return number != nullptr ? *number : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

void Preferences::SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }

void Preferences::DeleteAll() { values_.clear(); }

void Preferences::Save() {
  if (values_ == saved_ || !mayWrite_()) return;
  json object = json::object();
  for (const auto& [key, value] : values_) {
    object[key] = std::visit([](auto number) { return json(number); }, value);
  }
  if (WriteFileAtomically(path_, object.dump(2) + '\n')) saved_ = values_;
}

}  // namespace oska
