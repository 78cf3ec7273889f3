// Plays the whole game without a window, and fails on a stall, a missing term or glyph, or text
// that overflows its box.
#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/settings.h"
#include "platform/base/log.h"
#include "support/inspector.h"
#include "support/whole_game.h"

namespace oska {
namespace {

constexpr const char* kUsage =
    "usage: oska-playthrough [--language English|Korean|Chinese|Japanese] [--data DIR] "
    "[--shots DIR]";

struct Options {
  int language = 0;
  std::filesystem::path data;
  std::filesystem::path shots;
};

// Options come as pairs of name and value, so an odd count is refused at once. No words at all
// leave the defaults, and a repeated option takes its last value.
Options ReadOptions(std::span<char*> words) {
  Options options;
  if (words.size() % 2 != 0) throw PlayerError(kUsage);
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const std::string_view name = words[i];
    const std::string_view value = words[i + 1];
    const auto* language = std::ranges::find(kLanguages, value);
    // A language that is not in the list fails this test, matches no other name and so ends in the
    // usage error.
    if (name == "--language" && language != kLanguages.end()) {
      options.language = static_cast<int>(language - kLanguages.begin());
    } else if (name == "--data") {
      options.data = value;
    } else if (name == "--shots") {
      options.shots = value;
    } else {
      throw PlayerError(kUsage);
    }
  }
  return options;
}

// The inspector hooks into the player's frames as soon as it is made, so it already watches while
// the first screen comes up.
void Play(const Options& options) {
  Player player({.dataFolder = options.data});
  Inspector inspector(player);
  int screens = 0;
  if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
  PlayWholeGame(player, options.language, [&](const std::string& name) {
    // Counted before use, so the first screen is 1. The padding keeps the pictures in order of
    // play: a third screen called "desk" becomes 003-desk.png.
    ++screens;
    // A look at every named screen, whatever the regular looks between frames have caught.
    inspector.Look();
    if (!options.shots.empty())
      player.Screenshot(options.shots / fmt::format("{:03}-{}.png", screens, name));
  });
  fmt::print("Played to the end in {}: {} screens, {:.0f} minutes of game time.\n",
             kLanguages[options.language], screens, Clock::Now() / 60);
}

}  // namespace
}  // namespace oska

// The try block is the whole body of main, so errors from reading the options end here too. The
// first word is the program's own name and is dropped.
int main(int argc, char** argv) try {
  oska::Play(oska::ReadOptions(std::span(argv, argc).subspan(1)));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  oska::Log("{}", error.what());  // which may quote a path, and so anything
  return EXIT_FAILURE;
}
