// A disk of its own for a test, that fills up as a real one does: a write past its room fails with
// "No space left on device". It is a tmpfs, mounted where only this process sees it, so that it
// goes with the process whatever happens. Where the process may not mount, there is none, and
// the test skips.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace oska {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Why there is no disk; nothing if there is one.
  const std::optional<std::string>& lack() const { return lack_; }
  const std::filesystem::path& path() const { return folder_.path(); }

  // Takes up all the room that is left, and gives it back.
  void Fill() const;
  void Empty() const;
  // Refuses every change from now on, as a disk that the system holds read-only.
  void MakeReadOnly() const;

 private:
  TempFolder folder_;
  std::optional<std::string> lack_;
};

}  // namespace oska
