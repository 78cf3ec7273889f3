// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's
// saves. The system drops the lock when the process ends, so a crash never locks the player out.
#pragma once

#include <filesystem>

namespace oska {

class FolderLock {
 public:
  // Throws FatalError if another process holds the folder. Once it is held, what killed writers
  // left there is cleared. A lock that cannot be made at all, as in a read-only folder, is logged,
  // and the game plays on without it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace oska
