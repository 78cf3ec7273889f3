/*
 * Builds each oddity with a direct system call or std::filesystem. The three makers share one
 * signature so that a table can hold them, and answer false on failure, while the link and folder
 * helpers throw.
 */
#include "support/odd_files.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace oska {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 255;

bool MakeFifo(const fs::path& path) { return mkfifo(path.c_str(), 0600) == 0; }

bool MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path's closing zero needs room too, so a path as long as sun_path is refused before the
  // copy.
  if (path.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, path.c_str());
  const int socket_number = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool is_bound =
      bind(socket_number, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket_number);
  return is_bound;
}

bool MakeDevice(const fs::path& path) {  // as /dev/null
  return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

}  // namespace

const std::array<OddFile, 3> kNotPlainFiles{{
    {"a FIFO", MakeFifo},
    {"a socket", MakeSocket},
    {"a device", MakeDevice},
}};

void MakeUnreadable(const fs::path& path) {
  fs::create_symlink(std::string(kLongestName + 1, 'x'), path);
}

fs::path MakeLongFolder(const fs::path& base, std::size_t length) {
  std::string path = base;
  while (path.size() < length) {
    const std::size_t left = length - path.size();
    std::size_t name = std::min(kLongestName, left - 1);
    // With 257 bytes left, a name of 255 would leave one, enough for a slash alone. Taking 254
    // leaves two: a slash and one byte.
    if (left - name == 2) --name;  // a last name of no bytes could not be
    path += '/' + std::string(name, 'd');
  }
  fs::create_directories(path);
  return path;
}

}  // namespace oska
