// Another program, for as long as this object lives, and what the kernel knows of it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace oska {

class Process {
 public:
  // It keeps its data under `home`, and its standard error goes to a file there.
  Process(std::string program, const std::filesystem::path& home);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  double ResidentMiB() const;
  // Of all its threads.
  double CpuSeconds() const;
  bool HasLogged(std::string_view text) const;

 private:
  std::filesystem::path log_;
  pid_t id_ = 0;
};

}  // namespace oska
