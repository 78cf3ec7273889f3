// The whole game, played by the scripted player.
#include <malloc.h>

#include "programs/bench/rows.h"
#include "support/whole_game.h"

namespace oska {
namespace {

// Unlike resident memory, this does not wander with where the allocator has put things.
double HeapMiB() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kBytesPerMiB;
}

// From the title back to the language choice, as on a first launch.
void DeleteProgress(Player& player) {
  for (const char* entry : {"MENU_OPTIONS", "MENU_DELETE", "Delete/MENU_YES"}) player.Tap(entry);
  player.WaitForScene("Language");
}

}  // namespace

void MeasurePlaythrough(benchmark::State& state) {
  double played = 0;
  double taken = 0;
  while (state.KeepRunning()) {
    const double seconds = SecondsFor([&] {
      Player player;
      PlayWholeGame(player, 0);
      played += Clock::Now();
    });
    taken += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["x_real_time"] = played / taken;
}

// One game is played through three times, and every screen is drawn. The first time fills what is
// kept for good: fonts, the pictures' sizes, the sounds' lengths.
void MeasureGrowth(benchmark::State& state) {
  Player player({.screen = {480, 270}});
  const auto playThrough = [&] {
    PlayWholeGame(player, 0, [&](const std::string& /*name*/) { player.engine().Draw(); });
    DeleteProgress(player);
    player.ClearLog();
    player.backend().ClearSounds();
    return HeapMiB();
  };
  playThrough();
  const double second = playThrough();
  while (state.KeepRunning()) {
    state.SetIterationTime(
        SecondsFor([&] { state.counters["growth_KiB"] = (playThrough() - second) * 1024; }));
  }
  state.counters["heap_MiB"] = second;
}

}  // namespace oska
