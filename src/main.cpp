// The Oska: opens the window, and runs the game in it until the player leaves.
#include <cstdlib>
#include <exception>
#include <random>

#include "build_settings.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/sdl/window_backend.h"
#include "scenes/scenes.h"

int main() try {
  const std::filesystem::path assets = oska::build::kAssetFolder;
  oska::WindowBackend window("The Oska", assets / "art/prints/icon.png");
  oska::Engine engine(window, assets, std::random_device()());
  oska::StartGame(engine.stage(), oska::build::kFirstScene);
  while (!engine.HasQuit()) {
    engine.Step(window.WaitForNextFrame());
    engine.Draw();
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  oska::Log("The Oska cannot go on: {}", error.what());
  return EXIT_FAILURE;
}
