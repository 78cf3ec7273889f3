/*
 * Tries a write at once and keeps the bytes of a failed one in a map that copies of the saver
 * share. A write that succeeds drops its path from the map, then goes through what is left there.
 */
#include "platform/storage/file_saver.h"

#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace oska {

namespace fs = std::filesystem;

FileSaver::FileSaver(WriteCheck mayWrite)
    : shared_(std::make_shared<Shared>(Shared{.mayWrite = std::move(mayWrite)})) {}

bool FileSaver::Write(const fs::path& path, std::string bytes,
                      std::function<void()> onceWritten) const {
  if (WriteOrForget(path, bytes)) return true;
  // Newer bytes replace older ones for the same path, and the older follow-up is dropped with
  // them.
  shared_->overdue.insert_or_assign(path, Overdue{std::move(bytes), std::move(onceWritten)});
  return false;
}

bool FileSaver::WriteOrForget(const fs::path& path, std::string_view bytes) const {
  if (!Put(path, bytes)) return false;
  // Dropped before the catching up, which would otherwise put the older bytes over the new ones.
  shared_->overdue.erase(path);
  // A write that went in says that the folder takes files again.
  WriteOverdue();
  return true;
}

// A file's follow-up may write another file, which then never waits for this round.
void FileSaver::WriteOverdue() const {
  if (shared_->isCatchingUp) return;
  shared_->isCatchingUp = true;
  const struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{shared_->isCatchingUp};
  // The paths are copied, and each is looked up again, because a follow-up may add or remove
  // entries during the loop.
  std::vector<fs::path> paths;
  for (const auto& [path, file] : shared_->overdue) paths.push_back(path);
  for (const fs::path& path : paths) {
    const auto found = shared_->overdue.find(path);
    if (found == shared_->overdue.end() || !Put(path, found->second.bytes)) continue;
    // Taken out before it runs, so that a follow-up whose own write of this path fails can leave a
    // new entry that stays.
    const std::function<void()> onceWritten = std::move(found->second.onceWritten);
    shared_->overdue.erase(found);
    Log("{} is saved after all", path.string());
    if (onceWritten) onceWritten();
  }
}

bool FileSaver::Put(const fs::path& path, std::string_view bytes) const {
  return shared_->mayWrite() && WriteFileAtomically(path, bytes);
}

}  // namespace oska
