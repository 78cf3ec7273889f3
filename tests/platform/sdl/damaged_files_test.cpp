// A picture, font, sound or film that is cut short fails as a missing one does, in one line of the
// game's own that names it, and no library prints anything of its own.
#include <gmock/gmock.h>

#include <fstream>

#include "platform/base/fatal_error.h"
#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/sdl/sound/mixer.h"
#include "platform/storage/files.h"
#include "platform/text/typesetter.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = kSourceFolder / "assets";

// What the game says of a file: the message of the FatalError that it throws, or what it logs.
using Reading = std::function<std::vector<std::string>(const fs::path&)>;

Reading Throws(const std::function<void(const fs::path&)>& open) {
  return [open](const fs::path& file) -> std::vector<std::string> {
    try {
      open(file);
    } catch (const FatalError& error) {
      return {error.what()};
    }
    return {};
  };
}

// Text that the typesetter sets in that file's face, with the shipped fonts beside it.
Reading Text(std::string_view text, Font font, std::string_view language) {
  return Throws([=](const fs::path& file) {
    for (const auto& shipped : fs::directory_iterator(kFonts)) {
      const fs::path beside = file.parent_path() / shipped.path().filename();
      if (!exists(beside)) create_symlink(shipped.path(), beside);
    }
    Typesetter(file.parent_path()).Layout(text, {font}, 100, language);
  });
}

void Play(const fs::path& file) { Mixer().NewVoice()->Play(file); }

// A missing film is logged and left out.
std::vector<std::string> Film(const fs::path& file) {
  LoggedLines log;
  HeadlessBackend backend(file.parent_path());
  const bool isShown = backend.OpenFilm(file) != nullptr;
  std::vector<std::string> said = log.Take();
  if (isShown && !said.empty()) said.emplace_back("and it is shown all the same");
  return said;
}

const struct {
  fs::path file;
  Reading read;
} kKinds[] = {
    {kAssets / "art/prints/icon.png", Throws(LoadPicture)},
    {kAssets / "art/prints/album.jpg", Throws(LoadPicture)},
    {kFonts / "sans.otf", Text("A", Font::Sans, "English")},
    {kFonts / "serif.ttf", Text("A", Font::Serif, "English")},
    {kFonts / "bold_zh.otf", Text("\u3002", Font::Bold, "Chinese")},
    // A clip is decoded at once, and a long sound as it plays.
    {kAssets / "sounds/click.ogg", Throws(Play)},
    {kAssets / "music/track_0.ogg", Throws(Play)},
    {kColoursFilm, Film},
};

TEST(DamagedFiles, ACutFileIsNamedInOneLineOfTheGamesOwn) {
  for (const auto& [whole, read] : kKinds) {
    const std::string bytes = ReadFile(whole).value();
    EXPECT_THAT(read(whole), testing::IsEmpty()) << whole;
    // The last takes off four bytes, more than a font pads its last table with.
    for (const std::size_t length : {bytes.size() / 3, bytes.size() * 4 / 5, bytes.size() - 4}) {
      const TempFolder folder;
      const fs::path file = folder.path() / whole.filename();
      std::ofstream(file, std::ios::binary) << bytes.substr(0, length);
      testing::internal::CaptureStderr();
      const std::vector<std::string> said = read(file);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file << " " << length;
      EXPECT_THAT(said, testing::ElementsAre(testing::HasSubstr(file.string())))
          << whole.filename() << " cut to " << length;
    }
  }
}

// It would open, and set the text in a face that cannot draw it.
TEST(DamagedFiles, AFontThatCannotDrawItsLettersIsNamed) {
  const TempFolder folder;
  const fs::path file = folder.path() / "typewriter.otf";
  copy_file(kFonts / "sans_ko.otf", file);
  EXPECT_THAT(Text("A", Font::Typewriter, "English")(file),
              testing::ElementsAre(
                  testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("U+0041"))));
}

}  // namespace
}  // namespace oska
