/*
 * Looks texts up by term in one JSON table per language, which is parsed at the first lookup in
 * that language and then kept in `loaded_`. Format builds on Translate, and both forms of
 * Translate get their tables from TextsOf, the one place that reads files. SetLanguage stores a
 * name unchecked, so an unknown one throws only at the next lookup.
 */
#include "platform/storage/localization.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kPlaceholder = "{0}";

struct LanguageFile {
  std::string_view language;
  std::string_view file;
};

constexpr LanguageFile kLanguageFiles[] = {
    {kEnglish, "en.json"},   {"Korean", "ko.json"},     {"Chinese", "zh.json"},
    {"Japanese", "ja.json"}, {"CIPHER", "cipher.json"},
};

std::string_view FileOf(std::string_view language) {
  for (const LanguageFile& entry : kLanguageFiles) {
    if (entry.language == language) return entry.file;
  }
  throw FatalError(fmt::format("There is no language named {}", language));
}

}  // namespace

Localization::Localization(std::filesystem::path folder)
    : folder_(std::move(folder)), language_(kEnglish) {}

void Localization::SetLanguage(std::string_view name) { language_ = name; }

std::string Localization::Translate(std::string_view term) const {
  return Translate(term, language_);
}

std::string Localization::Translate(std::string_view term, std::string_view language) const {
  const Texts& texts = TextsOf(language);
  if (const auto found = texts.find(term); found != texts.end()) return found->second;
  Log("Missing term {} in {}", term, language);
  // If the language was English already, this is the same table again, and the term comes back as
  // its own key.
  const Texts& english = TextsOf(kEnglish);
  const auto found = english.find(term);
  return found != english.end() ? found->second : std::string(term);
}

std::string Localization::Format(std::string_view term, std::string_view argument) const {
  std::string text = Translate(term);
  // The search goes on behind the inserted argument, so a "{0}" inside the argument stays as it is
  // and the loop ends. With "Hi {0}!" and "Bo", the match is at 3 and the next search starts at 5.
  for (auto at = text.find(kPlaceholder); at != std::string::npos;
       at = text.find(kPlaceholder, at + argument.size())) {
    text.replace(at, kPlaceholder.size(), argument);
  }
  return text;
}

// Const, yet it fills `loaded_`. The returned reference stays valid as other languages are added,
// since a map does not move its entries.
const Localization::Texts& Localization::TextsOf(std::string_view language) const {
  if (const auto found = loaded_.find(language); found != loaded_.end()) return found->second;
  const std::filesystem::path path = folder_ / FileOf(language);
  std::string bytes;
  try {
    bytes = ReadAsset(path);
  } catch (const FatalError& cause) {
    throw FatalError(fmt::format("Can't read the texts in {}: {}", path.string(), cause.what()));
  }
  try {
    // Both a syntax error and a value that is not a string end in the catch below. Nothing is
    // stored then, so the next lookup reads the file again.
    return loaded_.emplace(language, nlohmann::json::parse(bytes).get<Texts>()).first->second;
  } catch (const nlohmann::json::exception& error) {
    throw FatalError(fmt::format("Damaged texts in {}: {}", path.string(), error.what()));
  }
}

}  // namespace oska
