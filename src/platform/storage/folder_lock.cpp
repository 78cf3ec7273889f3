#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The descriptor that holds the lock on the folder.
int Lock(const fs::path& folder) {
  const fs::path file = folder / kLockFile;
  // Read-only is enough to lock, and works also for a lock file that the player made read-only. A
  // link is not followed: its target could lie outside the folder, and would be made there.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kFileMode);
  if (descriptor < 0) {
    const std::string cause = errno == ELOOP ? "It is a link" : Cause(errno);
    throw FatalError(fmt::format("Can't lock {}: {}", file.string(), cause));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    close(descriptor);
    if (cause == EWOULDBLOCK) {
      throw FatalError(
          fmt::format("Another copy of the game is already using {}", folder.string()));
    }
    throw FatalError(fmt::format("Can't lock {}: {}", file.string(), Cause(cause)));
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
