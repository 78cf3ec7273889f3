// What can stand in a file's place besides a file, made whoever runs the tests.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>

namespace oska {

struct OddFile {
  const char* name;
  bool (*make)(const std::filesystem::path& path);  // false where this user may not
};

// A FIFO, a socket and a device: none is a plain file, and opening the FIFO could wait forever.
extern const std::array<OddFile, 3> kNotPlainFiles;

// A link to a name too long for the system: a file that is there but cannot be read, even by root,
// who can read a file of any mode.
void MakeUnreadable(const std::filesystem::path& path);

// Makes a folder at a path of exactly that many bytes under the base.
std::filesystem::path MakeLongFolder(const std::filesystem::path& base, std::size_t length);

}  // namespace oska
