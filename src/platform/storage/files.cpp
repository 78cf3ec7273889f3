#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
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
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;

  // A stream that owns the file from then on.
  ReadStream IntoStream() {
    ReadStream stream(fdopen(number_, "rb"));
    Check(stream != nullptr, "open");
    number_ = -1;
    return stream;
  }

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

// Only a plain file is opened, as opening a device could do something. Its descriptor is checked
// again, in case the file was replaced in between, and so the open must not wait. Nothing, with the
// status of what is there, for anything else.
std::optional<Descriptor> OpenPlainFile(const fs::path& path, struct stat& status) {
  Check(stat(path.c_str(), &status) == 0, "stat");
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  std::optional<Descriptor> file(std::in_place, path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  status = file->Status();
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  return file;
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

// What stands in a plain file's place.
std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

// Throws FatalError for what is not a plain file, and std::system_error where the system refuses.
Descriptor OpenAssetFile(const fs::path& file) {
  struct stat status {};
  std::optional<Descriptor> opened = OpenPlainFile(file, status);
  if (!opened) throw FatalError(fmt::format("it is {}, not a plain file", KindOf(status.st_mode)));
  return std::move(*opened);
}

// The system's refusal in words of the game's line, as a clause after the file's name.
std::string AssetCause(const fs::path& file, const std::error_code& cause) {
  if (cause == std::errc::no_such_file_or_directory || cause == std::errc::not_a_directory) {
    struct stat link {};
    return lstat(file.c_str(), &link) == 0 ? "it links to nothing" : "it is missing";
  }
  std::string said = cause.message();
  if (!said.empty()) said[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(said[0])));
  return said;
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
  struct stat status {};
  const std::optional<Descriptor> file = OpenPlainFile(path, status);
  if (!file || status.st_size > kLargestFile) return std::nullopt;
  return file->ReadAll(kLargestFile);
} catch (const std::system_error& error) {
  if (IsNoFile(error.code())) return std::nullopt;
  throw FatalError(fmt::format("Can't read {}: {}", path.string(), error.code().message()));
}

ReadStream OpenAsset(const fs::path& file) try {
  return OpenAssetFile(file).IntoStream();
} catch (const std::system_error& error) {
  throw FatalError(AssetCause(file, error.code()));
}

std::string ReadAsset(const fs::path& file) try {
  std::optional<std::string> bytes = OpenAssetFile(file).ReadAll(kLargestFile);
  if (!bytes) throw FatalError(fmt::format("it is larger than {} MiB", kLargestFile >> 20));
  return std::move(*bytes);
} catch (const std::system_error& error) {
  throw FatalError(AssetCause(file, error.code()));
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
