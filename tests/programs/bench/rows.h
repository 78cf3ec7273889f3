// The measurements. Each leaves its figures in the state's counters, and throws if it cannot be
// taken; main.cpp lists them with their goals.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace oska {

// real_program.cpp: the game's own executable, seen from outside.
void MeasureLaunch(benchmark::State& state);
void MeasureLanguagePanel(benchmark::State& state);
void MeasureStillDesk(benchmark::State& state);

// frames.cpp: single frames of the desk.
void MeasureStillFrame(benchmark::State& state);
void MeasureFlipLogic(benchmark::State& state);
void MeasureFlipDrawing(benchmark::State& state);
void MeasureEpisodeLoad(benchmark::State& state);

// playthroughs.cpp.
void MeasurePlaythrough(benchmark::State& state);
void MeasureGrowth(benchmark::State& state);

inline constexpr double kBytesPerMiB = 1024 * 1024;

template <class Work>
double SecondsFor(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The times of the game and of a bare program, taken by turns so that both meet the same machine.
class Race {
 public:
  explicit Race(benchmark::State& state) : state_(state) {}

  void Add(double gameSeconds, double bareSeconds) {
    state_.SetIterationTime(gameSeconds);
    game_.push_back(gameSeconds);
    bare_.push_back(bareSeconds);
  }

  void Report() const {
    state_.counters["game_ms"] = Median(game_) * 1000;
    state_.counters["bare_ms"] = Median(bare_) * 1000;
    state_.counters["ratio"] = Median(game_) / Median(bare_);
  }

 private:
  static double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
  }

  benchmark::State& state_;
  std::vector<double> game_;
  std::vector<double> bare_;
};

}  // namespace oska
