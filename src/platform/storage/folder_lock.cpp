#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

std::string Cause(int number) { return std::error_code(number, std::generic_category()).message(); }

// Never removed: a copy that removed it could leave the next two copies with different files.
constexpr const char* kLockFile = "oska.lock";
constexpr mode_t kFileMode = 0666;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kLockFile;
  // Read-only is enough to lock, and works also for a lock file that the player made read-only.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kFileMode);
  if (descriptor < 0) {
    Log("Can't lock {}: {}", file.string(), Cause(errno));
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    close(descriptor);
    if (cause == EWOULDBLOCK) {
      throw FatalError(
          fmt::format("Another copy of the game is already using {}", folder.string()));
    }
    Log("Can't lock {}: {}", file.string(), Cause(cause));
    return;
  }
  descriptor_ = descriptor;
  RemoveLeftoverTemporaries(folder);
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace oska
