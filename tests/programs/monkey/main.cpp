// Shakes the game with random input, and fails if a player could not finish the episode afterwards.
// Run i uses the seed N + i, so `--seed <a failed run's> --runs 1` repeats that run.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string_view>

#include "platform/base/log.h"
#include "programs/monkey/run.h"

namespace oska {
namespace {

constexpr const char* kUsage = "usage: oska-monkey [--seed N] [--runs K]";
// Real seconds, after which a run counts as hung.
constexpr unsigned kLongestRun = 600;

struct Options {
  std::uint32_t seed = 1;
  std::uint32_t runs = 1;
};

Options ReadOptions(std::span<char*> words) {
  Options options;
  if (words.size() % 2 != 0) throw std::invalid_argument(kUsage);
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string_view name = words[i];
    const std::string_view value = words[i + 1];
    const auto [end, error] =
        std::from_chars(value.begin(), value.end(), name == "--seed" ? options.seed : options.runs);
    if ((name != "--seed" && name != "--runs") || error != std::errc() || end != value.end()) {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

// Each run has a process of its own, so that a crash or a sanitizer's report gets its seed too.
// What a run throws ends that process in main.
bool Passes(std::uint32_t seed) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(kLongestRun);
    Run(seed);
    std::exit(EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) < 0) throw std::runtime_error("Can't start a run");
  if (WIFSIGNALED(status)) fmt::print(stderr, "Ended by signal {}\n", WTERMSIG(status));
  return status == 0;
}

bool Shake(const Options& options) {
  int failures = 0;
  for (std::uint32_t i = 0; i < options.runs; ++i) {
    if (Passes(options.seed + i)) continue;
    ++failures;
    fmt::print(stderr, "FAILED: oska-monkey --seed {} --runs 1\n", options.seed + i);
  }
  fmt::print("{} runs from seed {}: {} failed.\n", options.runs, options.seed, failures);
  return failures == 0;
}

}  // namespace
}  // namespace oska

int main(int argc, char** argv) try {
  const oska::Options options = oska::ReadOptions(std::span(argv, argc).subspan(1));
  return oska::Shake(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  oska::Log("{}", error.what());  // which may quote a path, and so anything
  return EXIT_FAILURE;
}
