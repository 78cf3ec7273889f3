// Single frames of the desk. The scripted player runs the game; where drawing is measured, its
// frames are handed to the back end that players get.
#include "build_settings.h"
#include "episode/alphabets_control.h"
#include "platform/sdl/heap.h"
#include "platform/sdl/window_backend.h"
#include "programs/bench/bare_sprites.h"
#include "programs/bench/rows.h"
#include "support/moves.h"

namespace oska {
namespace {

constexpr int kEpisode = 5;

WindowBackend OpenWindow() {
  return {"The Oska", std::filesystem::path(build::kAssetFolder) / "art/prints/icon.png"};
}

void Show(Player& player, WindowBackend& window) {
  window.Present(player.engine().Compose(), player.engine().typesetter());
}

// A card goes only forwards, so from any letter to the one before is the whole way round.
void KeepAllFlipping(Player& player) {
  AlphabetsControl& board = *AlphabetsControl::me;
  if (std::ranges::all_of(board.FlipCards_Long, &FlipCardComp::IsFlipping)) return;
  std::string text;
  for (const FlipCardComp* card : board.FlipCards_Long) {
    text += static_cast<char>('A' + (card->CurrentNum + kFlapZ) % kFlapBlank);
  }
  board.ShowStringOnFlipCard(text);
  player.Frame();
}

// With a different letter on each card than on its neighbour, and every card in sight.
void SetUpLongBoard(Player& player) {
  Settle(player);
  std::string text;
  for (int i = 0; i < kLongBoard.CardCount(); ++i) text += static_cast<char>('A' + i % kFlapBlank);
  AlphabetsControl::me->ShowStringOnFlipCard(text);
  player.Wait(3);
}

}  // namespace

void MeasureStillFrame(benchmark::State& state) {
  Player player(AtEpisode(kEpisode));
  Settle(player);
  player.Wait(5);
  player.engine().Draw();
  const int drawnBefore = player.backend().FramesDrawn();
  while (state.KeepRunning()) {
    state.SetIterationTime(SecondsFor([&] {
      player.Frame();
      player.engine().Draw();
    }));
  }
  state.counters["frames_drawn"] = player.backend().FramesDrawn() - drawnBefore;
}

void MeasureFlipLogic(benchmark::State& state) {
  Player player(AtEpisode(kEpisode));
  SetUpLongBoard(player);
  while (state.KeepRunning()) {
    KeepAllFlipping(player);
    state.SetIterationTime(SecondsFor([&] {
      player.Frame();
      player.engine().Compose();
    }));
  }
  player.engine().Draw();
  state.counters["draw_calls"] = player.backend().DrawCalls();
  state.counters["commands"] = static_cast<double>(player.engine().Compose().size());
}

void MeasureFlipDrawing(benchmark::State& state) {
  Player player(AtEpisode(kEpisode));
  SetUpLongBoard(player);
  BareSprites bare;  // first, so that it is not the game's window that is covered and spared work
  WindowBackend window = OpenWindow();
  Race race(state);
  while (state.KeepRunning()) {
    KeepAllFlipping(player);
    player.Frame();
    const DrawList& frame = player.engine().Compose();
    race.Add(SecondsFor([&] { window.Present(frame, player.engine().typesetter()); }),
             SecondsFor([&] { bare.Draw(); }));
  }
  race.Report();
}

// From the title, in a game that has not yet seen the desk, to the desk's first frame on the
// screen.
void MeasureEpisodeLoad(benchmark::State& state) {
  WindowBackend window = OpenWindow();
  Launch launch = AtEpisode(kEpisode);
  launch.firstScene = "Menu";
  double building = 0;
  while (state.KeepRunning()) {
    ReturnFreedMemory();  // or each load would find the pages of the last one ready
    Player player(launch);
    player.Wait(4);
    Show(player, window);

    player.engine().stage().LoadScene("Episode");
    const double build = SecondsFor([&] { player.Frame(); });
    const double draw = SecondsFor([&] {
      window.ReleaseSceneAssets();
      Show(player, window);
    });
    building += build;
    state.SetIterationTime(build + draw);
    window.ReleaseSceneAssets();
  }
  state.counters["building_ms"] = {building * 1000, benchmark::Counter::kAvgIterations};
}

}  // namespace oska
