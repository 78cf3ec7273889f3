/*
 * Makes uniquely named folders and removes them again.
 */
#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace oska {

std::filesystem::path MakeTempFolder(std::string_view stem) {
  std::string name = std::filesystem::temp_directory_path() / stem;
  name += "-XXXXXX";
  // mkdtemp writes its choice over the X's in place, so name then holds the real path.
  if (mkdtemp(name.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "Can't create " + name);
  }
  return name;
}

TempFolder::~TempFolder() {
  // Takes the error, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace oska
