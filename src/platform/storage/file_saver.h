// The writes of the stores that keep their files in the data folder. A file whose write failed is
// overdue: its bytes are tried again after every later write that goes in, and at quit, until
// they go in too or newer bytes of that file do.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/storage/files.h"

namespace oska {

// Copies share their overdue files, so that the stores of one folder catch up together.
class FileSaver {
 public:
  // Each write first asks `mayWrite`.
  explicit FileSaver(WriteCheck mayWrite = AnyWrite);

  // Writes the file atomically, and then the overdue ones. If it fails, its bytes are overdue, and
  // `onceWritten` runs when they go in.
  bool Write(const std::filesystem::path& path, std::string bytes,
             std::function<void()> onceWritten = {}) const;
  // As Write, but a failure leaves nothing overdue: for a change that the caller undoes.
  bool WriteOrForget(const std::filesystem::path& path, std::string_view bytes) const;
  // Tries every overdue file again; logs each that goes in.
  void WriteOverdue() const;

 private:
  struct Overdue {
    std::string bytes;
    std::function<void()> onceWritten;
  };
  struct Shared {
    WriteCheck mayWrite;
    std::map<std::filesystem::path, Overdue> overdue;
    bool isCatchingUp = false;
  };

  bool Put(const std::filesystem::path& path, std::string_view bytes) const;

  std::shared_ptr<Shared> shared_;
};

}  // namespace oska
