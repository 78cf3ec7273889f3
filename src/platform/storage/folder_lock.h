// Keeps a second copy of the game out of a data folder, where the two would overwrite each other's
// saves. The system drops the lock when the process ends, so a crash never locks the player out.
#pragma once

#include <filesystem>

namespace oska {

class FolderLock {
 public:
  // Throws FatalError, naming the lock file and the cause, unless the lock is taken: if another
  // process holds the folder, or the lock cannot be made or opened. The game never plays unguarded.
  // Once it is held, what killed writers left there is cleared.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Asked before each write in the folder. True while the lock file there is the one held. A folder
  // that went away is made again, for its owner alone, and locked before anything is written there;
  // if that fails, or another copy holds the folder now at the path, this is false and logged.
  bool Keep();

 private:
  bool IsHeld() const;

  std::filesystem::path folder_;
  int descriptor_ = -1;
};

}  // namespace oska
