// Measures the game against its goals; docs/performance.md has the figures. It takes Google
// Benchmark's options, such as --benchmark_filter=Flip. A missed goal is for a person to judge:
// only a measurement that cannot be taken is a failure.
#include <fmt/format.h>

#include <cstdlib>

#include "platform/sdl/heap.h"
#include "programs/bench/rows.h"
#include "programs/bench/window_watch.h"

namespace oska {
namespace {

enum class Needs { Nothing, Display };

struct Row {
  const char* name;
  void (*measure)(benchmark::State&);
  int iterations;
  Needs needs;
  const char* goal;
};

constexpr Row kRows[] = {
    {"Launch", MeasureLaunch, 21, Needs::Display, "ratio 1.3"},
    {"LanguagePanel", MeasureLanguagePanel, 1, Needs::Display, "25 MiB over bare"},
    {"StillDesk", MeasureStillDesk, 1, Needs::Display, "60 MiB over bare, 2 % of a core"},
    {"StillFrame", MeasureStillFrame, 600, Needs::Nothing, "nothing drawn"},
    {"FlipLogic", MeasureFlipLogic, 3000, Needs::Nothing, "0.25 ms, 16 draw calls"},
    {"FlipDrawing", MeasureFlipDrawing, 300, Needs::Display, "ratio 2"},
    {"EpisodeLoad", MeasureEpisodeLoad, 10, Needs::Display, "100 ms"},
    {"Playthrough", MeasurePlaythrough, 3, Needs::Nothing, "300 x real time"},
    {"Growth", MeasureGrowth, 1, Needs::Nothing, "none"},
};

// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what is registered
void Register(const Row& row, bool& hasFailed) {
  const auto run = [&row, &hasFailed](benchmark::State& state) {
    try {
      row.measure(state);
      state.SetLabel(fmt::format("(goal: {})", row.goal));
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
      hasFailed = true;
    }
  };
  benchmark::RegisterBenchmark(row.name, run)
      ->Iterations(row.iterations)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace oska

int main(int argc, char** argv) {
  oska::KeepFreedMemory();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  setenv("SDL_RENDER_VSYNC", "0", 1);     // waiting for the screen is not work
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // the music is decoded and mixed, sound card or not

  const bool hasDisplay = oska::HasDisplay();
  bool hasFailed = false;
  for (const oska::Row& row : oska::kRows) {
    if (hasDisplay || row.needs == oska::Needs::Nothing) {
      oska::Register(row, hasFailed);
    } else {
      fmt::print(stderr, "{} is skipped: there is no X display. Try xvfb-run.\n", row.name);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
