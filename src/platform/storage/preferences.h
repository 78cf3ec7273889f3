// The player's settings: named numbers, kept in a file as one flat JSON object.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/file_saver.h"

namespace oska {

class Preferences {
 public:
  using Values = std::map<std::string, std::variant<int, float>, std::less<>>;

  // Reads the file if there is one. A value that is not a number that fits is logged and skipped,
  // as are the values past the store's room; a file that is not one object is logged and set
  // aside, and the store starts empty.
  // A file that is there but cannot be read throws FatalError, and is left as it is.
  explicit Preferences(std::filesystem::path path, FileSaver saver = FileSaver());

  // The fallback stands in for a key that is absent or holds a float.
  int GetInt(std::string_view key, int fallback = 0) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Deletes every value but those left and writes the file; if that fails, the values stay as they
  // were, and nothing is overdue.
  bool DeleteAll(Values left = {});
  // Puts back what the last DeleteAll took, for a deletion that goes no further, and saves it.
  bool UndoDeleteAll();

  // Writes the file if something changed. After a failure, the next call tries again, as does the
  // next write of the saver. A full store leaves out what the file gave rather than what was set
  // since. True if the file holds the values.
  bool Save();

 private:
  void Set(std::string_view key, Values::mapped_type value);
  void MakeRoom();
  std::string Contents();

  std::filesystem::path path_;
  FileSaver saver_;
  Values values_;
  Values saved_;                                  // what the file holds
  std::set<std::string, std::less<>> unclaimed_;  // read from the file, and not set since
  Values deleted_;
  std::set<std::string, std::less<>> deletedUnclaimed_;
};

}  // namespace oska
