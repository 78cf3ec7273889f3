#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

std::string Cause(int number) { return std::error_code(number, std::generic_category()).message(); }

// Never removed: a copy that removed it could leave the next two copies with different files.
constexpr const char* kLockFile = "oska.lock";
constexpr mode_t kFileMode = 0666;
constexpr mode_t kFolderMode = 0700;  // as the folder is made at start
constexpr const char* kNotPlain = "It is not a plain file";

FatalError CannotLock(const fs::path& file, std::string_view cause) {
  return FatalError(fmt::format("Can't lock {}: {}", file.string(), cause));
}

// In the player's words where the system's would puzzle: a link is not followed, as its target
// could lie outside the folder and would be made there, and a socket cannot be opened.
std::string OpenCause(int number) {
  if (number == ELOOP) return "It is a link";
  if (number == ENXIO) return kNotPlain;
  return Cause(number);
}

// What the open file lacks to hold the lock, or nothing. A device or a FIFO could be opened.
std::optional<std::string> WhyNoLockFile(int descriptor) {
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return Cause(errno);
  if (!S_ISREG(status.st_mode)) return kNotPlain;
  return std::nullopt;
}

// The descriptor that holds the lock on the folder.
int Lock(const fs::path& folder) {
  const fs::path file = folder / kLockFile;
  // Read-only is enough to lock, and works also for a lock file that the player made read-only.
  // The open never waits, as it would for a FIFO until something wrote to it.
  const int descriptor = open(
      file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, kFileMode);
  if (descriptor < 0) throw CannotLock(file, OpenCause(errno));
  if (const auto cause = WhyNoLockFile(descriptor)) {
    close(descriptor);
    throw CannotLock(file, *cause);
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    close(descriptor);
    if (cause == EWOULDBLOCK) {
      throw FatalError(
          fmt::format("Another copy of the game is already using {}", folder.string()));
    }
    throw CannotLock(file, Cause(cause));
  }
  return descriptor;
}

// Makes the folder and whichever of its parents are missing, each for the owner alone, and says
// whether any was missing. What fails is left for the lock to tell.
bool MakeFolder(const fs::path& folder) {
  bool isMade = false;
  fs::path path;
  for (const fs::path& part : folder) {
    path /= part;
    isMade = mkdir(path.c_str(), kFolderMode) == 0 || isMade;
  }
  return isMade;
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : folder_(folder), descriptor_(Lock(folder)) {
  RemoveLeftoverTemporaries(folder_);
}

FolderLock::~FolderLock() { close(descriptor_); }

bool FolderLock::Keep() {
  if (IsHeld()) return true;
  try {
    const bool isMade = MakeFolder(folder_);
    const int descriptor = Lock(folder_);
    close(std::exchange(descriptor_, descriptor));
    RemoveLeftoverTemporaries(folder_);
    if (isMade) {
      Log("Made {} again, and locked it", folder_.string());
    } else {
      Log("Locked {} again", folder_.string());
    }
    return true;
  } catch (const FatalError& error) {
    Log("Nothing is saved: {}", error.what());
    return false;
  }
}

bool FolderLock::IsHeld() const {
  struct stat held {};
  struct stat there {};
  return fstat(descriptor_, &held) == 0 && stat((folder_ / kLockFile).c_str(), &there) == 0 &&
         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

}  // namespace oska
