// Texts by term, in "English", "Korean", "Chinese", "Japanese" and the pseudo-language "CIPHER".
// Each language is a flat JSON object, read when it is first needed; a file that is missing or
// unreadable then throws FatalError, as does a language of any other name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace oska {

class Localization {
 public:
  // `folder` holds the languages' files. The language starts as English.
  explicit Localization(std::filesystem::path folder);

  void SetLanguage(std::string_view name);
  const std::string& CurrentLanguage() const { return language_; }

  // A missing term is logged, and falls back to English, then to its own key.
  std::string Translate(std::string_view term) const;
  std::string Translate(std::string_view term, std::string_view language) const;

  // The translation, with `argument` in place of every "{0}".
  std::string Format(std::string_view term, std::string_view argument) const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  const Texts& TextsOf(std::string_view language) const;

  std::filesystem::path folder_;
  std::string language_;
  mutable std::map<std::string, Texts, std::less<>> loaded_;  // by language
};

}  // namespace oska
