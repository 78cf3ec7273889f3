#include <gmock/gmock.h>

#include <fstream>

#include "platform/sdl/asset_check.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/storage/files.h"
#include "platform/text/typesetter.h"
#include "support/logged_lines.h"
#include "support/temp_folder.h"

namespace oska {
namespace {

class FilmTest : public testing::Test {
 protected:
  // Copies of a file, each cut short or with one byte changed.
  std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file) const {
    const std::string whole = ReadFile(file).value();
    std::vector<std::filesystem::path> copies;
    for (std::size_t at = 0; at < whole.size(); at += 211) {
      std::string changed = whole;
      changed[at] = static_cast<char>(~changed[at]);
      for (const std::string& bytes : {whole.substr(0, at), changed}) {
        copies.push_back(folder_.path() /
                         (std::to_string(copies.size()) + file.extension().string()));
        std::ofstream(copies.back(), std::ios::binary) << bytes;
      }
    }
    return copies;
  }

  Color Play(const std::shared_ptr<Film>& film, float seconds) {
    film->Advance(seconds);
    backend_.Present({FilmFrame{film, film->FrameNumber()}}, typesetter_);
    return backend_.PixelAt({239, -134});
  }

  TempFolder folder_;
  LoggedLines log_;
  Typesetter typesetter_{kFonts};
  HeadlessBackend backend_{folder_.path(), 160, 90};
};

TEST_F(FilmTest, PlaysWithItsSoundAndRestsOnItsLastFrame) {
  const std::shared_ptr<Film> film = backend_.OpenFilm(kColoursFilm);
  ASSERT_TRUE(film);
  film->SetVolume(0.5f);
  EXPECT_THAT(backend_.Sounds(), testing::IsEmpty());

  EXPECT_THAT(Play(film, 0.48f), LooksLike(kRed));
  EXPECT_THAT(Play(film, 0.04f), LooksLike(kBlue));
  Play(film, 0.46f);
  EXPECT_TRUE(film->IsPlaying());
  EXPECT_THAT(Play(film, 0.04f), LooksLike(kBlue));
  EXPECT_FALSE(film->IsPlaying());
  EXPECT_EQ(film->FrameNumber(), 23);
  EXPECT_THAT(backend_.Sounds(), testing::ElementsAre(PlayedSound{"colours", 0.5f, false}));
}

// As a missing one is, also where the damage is after the last picture and harms only the sound.
TEST_F(FilmTest, ADamagedFilmIsRefusedAndLogged) {
  EXPECT_FALSE(backend_.OpenFilm("absent.ogv"));
  EXPECT_FALSE(backend_.OpenFilm(kTone));
  log_.Take();
  for (const std::filesystem::path& file : DamagedCopies(kColoursFilm)) {
    EXPECT_FALSE(backend_.OpenFilm(file)) << file;
    EXPECT_THAT(log_.Take(), testing::ElementsAre(testing::HasSubstr(file.string())));
  }
}

TEST_F(FilmTest, TheAssetCheckFindsAnyDamageToAFilmOrASound) {
  for (const std::filesystem::path& whole : {kColoursFilm, kTone}) {
    EXPECT_EQ(FindFault(whole), std::nullopt);
    for (const std::filesystem::path& file : DamagedCopies(whole)) {
      EXPECT_NE(FindFault(file), std::nullopt) << file;
    }
  }
}

}  // namespace
}  // namespace oska
