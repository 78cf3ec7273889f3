// Folders of a test's own, so that two runs of the suite on one machine never share a file.
#pragma once

#include <filesystem>
#include <string_view>

namespace oska {

// A new, empty folder in the system's temporary one, whose name begins with `stem`.
std::filesystem::path MakeTempFolder(std::string_view stem);

// A fresh, empty folder that goes away with everything in it.
class TempFolder {
 public:
  TempFolder() : path_(MakeTempFolder("oska")) {}
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace oska
