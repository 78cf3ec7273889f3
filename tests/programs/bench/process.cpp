/*
 * Runs a program as a child process and reads its memory from procfs, its processor time from the
 * kernel's clock for that process and its messages from a log file. The constructor starts the
 * child and the destructor kills and reaps it, so the readings in between rest on the stored
 * process id.
 */
#include "programs/bench/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <system_error>

#include "platform/storage/files.h"
#include "programs/bench/rows.h"

namespace oska {

Process::Process(std::string program, const std::filesystem::path& home) : log_(home / "log") {
  // This changes the caller's own environment, which the child gets through `environ`; the value
  // stays set after the object is gone.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  const std::array<char*, 2> words{program.data(), nullptr};
  const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), program);
}

Process::~Process() {
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

Memory Process::MemoryInUse() const {
  double all = 0;
  double resident = 0;
  double shared = 0;
  // The first three fields are counts of pages. With pages of 4096 bytes, 25600 resident pages
  // make 100 MiB.
  std::ifstream(fmt::format("/proc/{}/statm", id_)) >> all >> resident >> shared;
  // Zero stands both for a file that could not be opened and for a child that has exited but is
  // not yet reaped.
  if (resident == 0) throw std::runtime_error("The program has ended");
  const double page = getpagesize() / kBytesPerMiB;
  return {resident * page, (resident - shared) * page};
}

double Process::CpuSeconds() const {
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &time) != 0) {
    throw std::runtime_error("The program has ended");
  }
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

bool Process::HasLogged(std::string_view text) const {
  return ReadFile(log_).value_or("").find(text) != std::string::npos;
}

}  // namespace oska
