// The game's own executable beside a bare SDL window, both as processes of their own.
#include <cstdlib>
#include <thread>

#include "programs/bench/process.h"
#include "programs/bench/rows.h"
#include "programs/bench/window_watch.h"
#include "support/player.h"

namespace oska {
namespace {

using namespace std::chrono_literals;

double SecondsUntilWindow(const char* program) {
  const TempFolder home;
  WindowWatch watch;
  std::optional<Process> process;
  return SecondsFor([&] {
    process.emplace(program, home.path());
    watch.WaitForWindow();
  });
}

Memory BareMemory() {
  const TempFolder home;
  const Process bare(OSKA_BARE_WINDOW, home.path());
  std::this_thread::sleep_for(2s);
  return bare.MemoryInUse();
}

// Watches a game that has come to rest.
void ReportRest(benchmark::State& state, const Process& game) {
  const double cpuBefore = game.CpuSeconds();
  const double seconds = SecondsFor([] { std::this_thread::sleep_for(5s); });
  state.SetIterationTime(seconds);
  state.counters["core_percent"] = 100 * (game.CpuSeconds() - cpuBefore) / seconds;
  const Memory bare = BareMemory();
  const Memory used = game.MemoryInUse();
  state.counters["MiB_over_bare"] = used.residentMiB - bare.residentMiB;
  state.counters["own_MiB_over_bare"] = used.ownMiB - bare.ownMiB;
}

// Leaves a game in progress under `home`, and returns the pixel at which the title resumes it.
Vec2 SaveGameInProgress(const std::filesystem::path& home) {
  Launch launch = AtEpisode(5);
  launch.dataFolder = home / "oska";
  launch.firstScene = "Menu";
  Player player(launch);
  player.WaitUntil("the title's menu", [&] { return player.CanReach("MENU_PLAY"); });
  return Viewport::Letterboxed(launch.screen).FromCanvas()(player.PlaceOf("MENU_PLAY"));
}

// Clicks at that one place skip the film, choose "Play" and dismiss the episode's title card.
void ClickThroughToDesk(const Process& game, unsigned long window, Vec2 pixel) {
  const std::string click =
      fmt::format("xdotool mousemove --window {} {:.0f} {:.0f} click 1", window, pixel.x, pixel.y);
  for (int clicks = 0; !game.HasLogged("Current Chapter is"); ++clicks) {
    if (clicks == 120 || std::system(click.c_str()) != 0) {
      throw std::runtime_error("Clicks by xdotool did not reach the desk");
    }
    std::this_thread::sleep_for(1s);
  }
}

}  // namespace

void MeasureLaunch(benchmark::State& state) {
  Race race(state);
  while (state.KeepRunning()) {
    race.Add(SecondsUntilWindow(OSKA_GAME), SecondsUntilWindow(OSKA_BARE_WINDOW));
  }
  race.Report();
}

void MeasureLanguagePanel(benchmark::State& state) {
  while (state.KeepRunning()) {
    const TempFolder home;
    const Process game(OSKA_GAME, home.path());
    std::this_thread::sleep_for(6s);
    ReportRest(state, game);
  }
}

// By way of the films and the title, so that whatever they leave behind is counted.
void MeasureStillDesk(benchmark::State& state) {
  while (state.KeepRunning()) {
    const TempFolder home;
    const Vec2 play = SaveGameInProgress(home.path());
    WindowWatch watch;
    const Process game(OSKA_GAME, home.path());
    ClickThroughToDesk(game, watch.WaitForWindow(), play);
    std::this_thread::sleep_for(8s);
    ReportRest(state, game);
  }
}

}  // namespace oska
