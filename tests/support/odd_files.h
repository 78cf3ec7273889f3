// What can stand in a file's place besides a file, made whoever runs the tests.
#pragma once

#include <array>
#include <filesystem>

namespace oska {

struct OddFile {
  const char* name;
  bool (*make)(const std::filesystem::path& path);  // false where this user may not
};

// A FIFO, a socket and a device: none is a plain file, and opening the FIFO could wait forever.
extern const std::array<OddFile, 3> kNotPlainFiles;

}  // namespace oska
