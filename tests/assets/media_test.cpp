// The shipped pictures, sounds, music and films: all that the game names are there, and all decode.
#include <gmock/gmock.h>

#include "assets/shipped.h"
#include "frontend/logo_control.h"
#include "frontend/video_scene_control.h"
#include "platform/sdl/asset_check.h"
#include "platform/sdl/film/theora_file.h"
#include "platform/sdl/sound/vorbis_file.h"
#include "platform/storage/files.h"
#include "support/player.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

// The extensions include the dot. A folder that does not exist makes the iterator throw.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::set<fs::path>& extensions) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (extensions.contains(entry.path().extension())) files.push_back(entry.path());
  }
  return files;
}

// The quoted texts of the game's code that start with `folder`, but for #includes and formats.
std::set<std::string> NamesInCode(const std::string& folder) {
  // The sources are read and joined once, at the first call, and kept for the later ones.
  static const std::string kCode = [] {
    std::string code;
    for (const fs::path& file : FilesIn(OSKA_SOURCE_DIR "/src", {".h", ".cpp"})) {
      code += ReadFile(file).value();
    }
    return code;
  }();
  const std::string prefix = folder + '/';
  std::set<std::string> names;
  for (const std::string& name : Enclosed(kCode, '"' + prefix, "\"")) {
    // A name that ends in an underscore is only the first part of one, and an empty one is the
    // bare folder, so neither can be looked up as a file.
    if (name.find_first_of(".{") != name.npos || name.empty() || name.ends_with('_')) continue;
    names.insert(prefix + name);
  }
  return names;
}

// Frames over rate: 240 frames at 30 a second are 8 seconds.
double FilmSeconds(std::string_view name) {
  const TheoraFile film(kShipped / "films" / (std::string(name) + ".ogv"));
  return film.FrameCount() / film.FramesPerSecond();
}

auto IsBetween(double least, double most) {
  return testing::AllOf(testing::Ge(least), testing::Le(most));
}

class ShippedFolder : public testing::TestWithParam<std::string> {};

// An empty folder would pass the loop without a single check, hence the first expectation.
// FindFault gives no value for a good file, and the text of a fault shows in the failure.
TEST_P(ShippedFolder, DecodesToTheLastByte) {
  const auto files = FilesIn(kShipped / GetParam(), {".png", ".jpg", ".ogg", ".ogv"});
  EXPECT_FALSE(files.empty());
  for (const fs::path& file : files) EXPECT_EQ(FindFault(file).value_or(""), "") << file;
}

INSTANTIATE_TEST_SUITE_P(Media, ShippedFolder, testing::Values("art", "sounds", "music", "films"),
                         [](const auto& folder) { return folder.param; });

// A missing picture throws, whether a scene asks for it as it is built or only later.
TEST(ShippedMedia, EveryPictureThatTheGameNamesIsThere) {
  // These must be the names under which StartGame registers the scenes.
  for (const char* scene : {"Language", "Logo", "Menu", "Chatting", "Episode", "Video", "Credits",
                            "EndingAlbum", "Prologue", "Promotion"}) {
    EXPECT_NO_THROW(Player({.firstScene = scene})) << scene;
  }
  SpriteLibrary sprites(kShipped / "art");
  // Each folder of pictures is used in turn as the prefix to look for in the code.
  for (const auto& folder : fs::directory_iterator(kShipped / "art")) {
    for (const std::string& name : NamesInCode(folder.path().filename())) {
      EXPECT_NO_THROW(sprites.Get(name)) << name;
    }
  }
}

TEST(ShippedMedia, EverySoundThatTheGameNamesIsThere) {
  std::set<std::string> names = NamesInCode("sounds");
  EXPECT_THAT(names, testing::Contains("sounds/click"));
  // NamesInCode leaves out names that are put together from parts, so the numbered sounds are
  // added here: voice_0 to voice_5, pop_0 to pop_2 and heart_0 to heart_2.
  for (const auto& [family, count] : {std::pair{"voice", 6}, {"pop", 3}, {"heart", 3}}) {
    for (int i = 0; i < count; ++i) names.insert(fmt::format("sounds/{}_{}", family, i));
  }
  for (const std::string& name : names) EXPECT_TRUE(exists(kShipped / (name + ".ogg"))) << name;
}

TEST(ShippedMedia, EachOfTheFiveTracksLastsNinetySeconds) {
  const std::set<std::string> tracks = NamesInCode("music");
  // A set, so a track that the code names twice counts once.
  EXPECT_EQ(tracks.size(), 5U);
  for (const std::string& track : tracks) {
    EXPECT_GE(VorbisFile(kShipped / (track + ".ogg")).Seconds(), 90) << track;
  }
}

TEST(ShippedMedia, EachFilmIsAsLongAsItsSceneExpects) {
  {
    // The block ends this player before the second one starts with another scene.
    Player player({.firstScene = "Logo"});
    const auto logo = player.engine().stage().root().Get<LogoControl>();
    for (const std::string_view film : {logo->LogoVideo, logo->LogoVideo_China}) {
      EXPECT_THAT(FilmSeconds(film), IsBetween(3, 4)) << film;
    }
    for (const LogoControl::Clips& clips : {logo->VCs, logo->VCs_China}) {
      for (const auto film : clips) EXPECT_THAT(FilmSeconds(film), IsBetween(6, 10)) << film;
    }
  }
  const Player player({.firstScene = "Video"});
  EXPECT_GE(FilmSeconds(VideoSceneControl::me->EndingVideo), 73);
}

}  // namespace
}  // namespace oska
