// Another program, for as long as this object lives, and what the kernel knows of it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace oska {

struct Memory {
  double residentMiB = 0;
  double ownMiB = 0;  // the part that is no file: without the code of libraries and drivers
};

class Process {
 public:
  // It keeps its data under `home`, and its standard error goes to a file there.
  Process(std::string program, const std::filesystem::path& home);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  Memory MemoryInUse() const;
  // Of all its threads.
  double CpuSeconds() const;
  bool HasLogged(std::string_view text) const;

 private:
  std::filesystem::path log_;
  pid_t id_ = 0;
};

}  // namespace oska
