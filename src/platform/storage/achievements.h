// The local stand-in for a phone's game service: the identifiers of the unlocked achievements,
// kept in a file as a JSON array.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/storage/file_saver.h"

namespace oska {

class Achievements {
 public:
  // Reads the file if there is one. An identifier that is not a string is logged and skipped, as
  // are those past the store's room; a file that is not an array is logged and set aside, and
  // nothing is unlocked.
  // A file that is there but cannot be read throws FatalError, and is left as it is.
  explicit Achievements(std::filesystem::path path, FileSaver saver = FileSaver());

  // Stores the file at once. Unlocking again changes nothing, but retries a write that failed, as
  // does the next write of the saver. A full store leaves out what the file gave rather than the
  // new one.
  void Unlock(std::string_view id);
  bool IsUnlocked(std::string_view id) const;

 private:
  void MakeRoom();

  std::filesystem::path path_;
  FileSaver saver_;
  std::set<std::string, std::less<>> unlocked_;
  std::set<std::string, std::less<>> unclaimed_;  // read from the file, and not unlocked since
  bool is_saved_ = true;
};

}  // namespace oska
