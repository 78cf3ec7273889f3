/*
 * Puts a tmpfs of a set size over a temporary folder, in a mount namespace that the process enters
 * once. A failure while setting up is kept as the lack, in errno's words; later ones throw.
 * Filling, emptying and remounting assume that there is no lack.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fmt/core.h>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace oska {
namespace {

constexpr const char* kFiller = "filler";

std::string Failed(const char* step) { return fmt::format("{}: {}", step, std::strerror(errno)); }

// Mounts made after this are seen by this process alone, and never by the machine's.
std::optional<std::string> WhyNoPrivateMounts() {
  // Static, so the process leaves the shared namespace once, and each later disk gets the same
  // answer.
  static const std::optional<std::string> lack = []() -> std::optional<std::string> {
    if (unshare(CLONE_NEWNS) != 0) return Failed("Can't have mounts of this test's own");
    // A new namespace may still pass its mounts on to the old one until they are made private, all
    // the way down from the root.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return Failed("Can't keep this test's mounts to itself");
    }
    return std::nullopt;
  }();
  return lack;
}

}  // namespace

SmallDisk::SmallDisk(std::size_t bytes) : lack_(WhyNoPrivateMounts()) {
  if (lack_) return;
  const std::string options = fmt::format("size={},mode=0755", bytes);
  if (mount("tmpfs", path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    lack_ = Failed("Can't mount a small disk");
  }
}

SmallDisk::~SmallDisk() {
  // Detaching works even while a file on the disk is open. It comes before folder_ is destroyed,
  // which then removes the bare folder.
  if (!lack_) umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
  const int file =
      open((path() / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) throw std::runtime_error(Failed("Can't fill the small disk"));
  const std::vector<char> block(4096, 'x');
  // When a block of 4096 no longer fits, halves are tried down to a single byte, so that no room
  // is left over.
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(file, block.data(), size) == static_cast<ssize_t>(size)) continue;
  }
  close(file);
}

void SmallDisk::Empty() const { std::filesystem::remove(path() / kFiller); }

void SmallDisk::MakeReadOnly() const {
  if (mount(nullptr, path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    throw std::runtime_error(Failed("Can't make the small disk read-only"));
  }
}

}  // namespace oska
