#include "platform/storage/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

using nlohmann::json;

template <class T>
bool Fits(double number) {
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

// Nothing unless the whole text is one object of numbers that fit.
std::optional<Preferences::Values> Parse(std::string_view text) {
  const json object = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return std::nullopt;
  Preferences::Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_number_integer() && Fits<int>(value.get<double>())) {
      values[key] = value.get<int>();
    } else if (value.is_number_float() && Fits<float>(value.get<double>())) {
      values[key] = value.get<float>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

Preferences::Preferences(std::filesystem::path path) : path_(std::move(path)) {
  if (IsAbsent(path_)) return;
  if (const auto values = Parse(ReadFile(path_).value_or(""))) {
    values_ = saved_ = *values;
  } else {
    Log("Damaged preferences in {}; the defaults apply", path_.string());
  }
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
  if (values_ == saved_) return;
  json object = json::object();
  for (const auto& [key, value] : values_) {
    object[key] = std::visit([](auto number) { return json(number); }, value);
  }
  if (WriteFileAtomically(path_, object.dump(2) + '\n')) saved_ = values_;
}

}  // namespace oska
