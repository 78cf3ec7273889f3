#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0666;
constexpr std::string_view kTemporaryExtension = ".tmp";
// As long as the longest name of a file that the game saves, achievements.json, so that a folder
// whose path leaves too little room for the files fails the trial too. A leftover is cleared.
constexpr std::string_view kTrialFile = "oska-can-save.tmp";

void Check(bool succeeded, const char* step) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

// An open file or folder. The standard streams will not do, as they cannot flush to the disk.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
    Check(number_ >= 0, "open");
  }
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(number_, bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      Check(count > 0, "write");
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  struct stat Status() const {
    struct stat status {};
    Check(fstat(number_, &status) == 0, "stat");
    return status;
  }

  // Nothing if there are more bytes than the limit.
  std::optional<std::string> ReadAll(off_t limit) const {
    std::string bytes;
    char block[1 << 16];
    for (;;) {
      const ssize_t count = read(number_, block, sizeof block);
      if (count < 0 && errno == EINTR) continue;
      Check(count >= 0, "read");
      if (count == 0) return bytes;
      bytes.append(block, static_cast<std::size_t>(count));
      if (std::ssize(bytes) > limit) return std::nullopt;
    }
  }

  void FlushAndClose() {
    Check(fsync(number_) == 0, "flush");
    Check(close(std::exchange(number_, -1)) == 0, "close");
  }

 private:
  int number_;
};

bool IsUsable(const struct stat& status) {
  return S_ISREG(status.st_mode) && status.st_size <= kLargestFile;
}

// What a failure to reach a file says of what is at the path: nothing, or something that is no
// file. Any other failure is the system's refusal to give the bytes of a file that may be sound.
bool IsNoFile(const std::error_code& cause) {
  return cause == std::errc::no_such_file_or_directory || cause == std::errc::not_a_directory ||
         cause == std::errc::too_many_symbolic_link_levels;
}

// A disk that has no room now may have room by the next save.
bool IsFull(const std::error_code& cause) {
  return cause == std::errc::no_space_on_device || cause.value() == EDQUOT;
}

// Makes a rename outlast a power cut. The new file is in place even if this fails.
void FlushFolderOf(const fs::path& path) {
  try {
    Descriptor(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY)
        .FlushAndClose();
  } catch (const std::system_error& error) {
    Log("Can't flush the folder of {}: {}", path.string(), error.what());
  }
}

// Unique among the live processes; one of a dead process may be there, and is replaced.
fs::path TemporaryFor(const fs::path& path) {
  static std::atomic<unsigned> count = 0;
  // Of one length for every write, so that the trial at start stands for them all.
  return fmt::format("{}.{}-{:010}{}", path.string(), getpid(), ++count, kTemporaryExtension);
}

// Puts the bytes in the file's place by way of a temporary of their own, flushed to the disk
// first. Throws std::system_error, and leaves no temporary, if a step fails.
void Replace(const fs::path& path, std::string_view bytes) {
  const fs::path temporary = TemporaryFor(path);
  try {
    // Not blocking, so that a FIFO in the temporary's place fails the write and does not hang it.
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK);
    file.Write(bytes);
    file.FlushAndClose();
    Check(rename(temporary.c_str(), path.c_str()) == 0, "rename");
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
}

}  // namespace

bool IsAbsent(const fs::path& path) {
  std::error_code error;
  return !fs::exists(path, error) && !error;
}

std::optional<std::string> ReadFile(const fs::path& path) try {
  // Only a regular file is opened, as opening a device could do something. Its descriptor is
  // checked again, in case the file was replaced in between, and so the open must not wait.
  struct stat status {};
  Check(stat(path.c_str(), &status) == 0, "stat");
  if (!IsUsable(status)) return std::nullopt;
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (!IsUsable(file.Status())) return std::nullopt;
  return file.ReadAll(kLargestFile);
} catch (const std::system_error& error) {
  if (IsNoFile(error.code())) return std::nullopt;
  throw FatalError(fmt::format("Can't read {}: {}", path.string(), error.code().message()));
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  if (std::ssize(bytes) > kLargestFile) {
    Log("Can't write {}: its {} bytes are more than the game reads", path.string(), bytes.size());
    return false;
  }
  try {
    Replace(path, bytes);
  } catch (const std::system_error& error) {
    Log("Can't write {}: {}", path.string(), error.what());
    return false;
  }
  FlushFolderOf(path);
  return true;
}

std::optional<std::string> WhyCannotSaveIn(const fs::path& folder) {
  const fs::path trial = folder / kTrialFile;
  try {
    Replace(trial, "Can the game save here?\n");
    Check(unlink(trial.c_str()) == 0, "remove");
  } catch (const std::system_error& error) {
    if (IsFull(error.code())) return std::nullopt;
    return error.code().message();
  }
  return std::nullopt;
}

void RemoveLeftoverTemporaries(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (entry->path().extension() == kTemporaryExtension && entry->is_regular_file(ignored)) {
      fs::remove(entry->path(), ignored);
    }
  }
}

void SetAside(const fs::path& path) {
  const auto aside = [&path](int n) { return fmt::format("{}.damaged-{}", path.string(), n); };
  std::error_code error;
  int n = 1;
  while (fs::exists(aside(n), error)) ++n;
  fs::rename(path, aside(n), error);
  if (error) {
    Log("Can't keep the damaged file as {}: {}", aside(n), error.message());
  } else {
    Log("The damaged file is kept as {}", aside(n));
  }
}

}  // namespace oska
