// What the back ends' tests share: their files, and a matcher for colours.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/color.h"

namespace oska {

// The paths below are built from this one, so it must stay first: they are initialised in the
// order they are written.
inline const std::filesystem::path kSourceFolder = OSKA_SOURCE_DIR;
inline const std::filesystem::path kFonts = kSourceFolder / "assets/fonts";
inline const std::filesystem::path kFixtures = kSourceFolder / "tests/platform/sdl/fixtures";
inline const std::filesystem::path kTone = kFixtures / "tone.ogg";
inline const std::filesystem::path kColoursFilm = kFixtures / "colours.ogv";
inline const std::filesystem::path kPictures = kFixtures / "pictures";

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kBlue{0, 0, 1};

// Compares red, green and blue, but not alpha, each to within 0.025, about 6 steps of 255. Theora
// is lossy, so a film's colours do not come back exactly.
inline auto LooksLike(Color color) {
  const auto channel = [color](const char* name, float Color::*member) {
    return testing::Field(name, member, testing::FloatNear(color.*member, 0.025f));
  };
  return testing::AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b));
}

}  // namespace oska
