/*
 * Plays small films on a backend without a screen, then reads back pixels, recorded sounds and log
 * lines to check what came out. The fixture's helpers advance a film, present its current frame
 * and sample its colours, while DamagedCopies turns a good file into many bad ones for OpenFilm
 * and FindFault to reject. The last test needs no backend: it converts the same YCbCr planes
 * twice, once whole and once in part, and compares the pixels.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/sdl/asset_check.h"
#include "platform/sdl/film/ycbcr.h"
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
    // Every 211th byte keeps the number of copies small: a file of 1000 bytes is touched at 0,
    // 211, 422, 633 and 844, which makes ten copies. At 0 the cut copy is an empty file.
    for (std::size_t at = 0; at < whole.size(); at += 211) {
      std::string changed = whole;
      // Inverting all eight bits makes sure that the byte differs from what it was.
      changed[at] = static_cast<char>(~changed[at]);
      for (const std::string& bytes : {whole.substr(0, at), changed}) {
        // The name is the copy's index with the file's own extension, as 0.ogv and 1.ogv.
        // Numbering starts again at each call, so a later call for a file with the same extension
        // overwrites the earlier copies.
        copies.push_back(folder_.path() /
                         (std::to_string(copies.size()) + file.extension().string()));
        // The stream is a temporary, closed at the end of this statement, so the whole copy is on
        // disk before a test opens it.
        std::ofstream(copies.back(), std::ios::binary) << bytes;
      }
    }
    return copies;
  }

  // The colours at the middles of the quarters: top left, top right, bottom left, bottom right.
  std::vector<Color> Quarters(const std::shared_ptr<Film>& film) {
    backend_.Present({FilmFrame{film, film->FrameNumber()}}, typesetter_);
    std::vector<Color> colours;
    // Positions count from the canvas's centre with y upwards, so a positive y is in the upper
    // half.
    for (const Vec2 middle : {Vec2{-120, 67}, Vec2{120, 67}, Vec2{-120, -67}, Vec2{120, -67}}) {
      colours.push_back(backend_.PixelAt(middle));
    }
    return colours;
  }

  // Moves the film on, presents the frame it has then reached and gives the colour one unit inside
  // the bottom right corner, which also shows that the picture reaches that far.
  Color Play(const std::shared_ptr<Film>& film, float seconds) {
    film->Advance(seconds);
    backend_.Present({FilmFrame{film, film->FrameNumber()}}, typesetter_);
    return backend_.PixelAt({239, -134});
  }

  // Members are made in this order, and backend_ takes the folder's path, so folder_ has to come
  // before it.
  TempFolder folder_;
  LoggedLines log_;
  Typesetter typesetter_{kFonts};
  HeadlessBackend backend_{folder_.path(), 160, 90};
};

TEST_F(FilmTest, PlaysWithItsSoundAndRestsOnItsLastFrame) {
  const std::shared_ptr<Film> film = backend_.OpenFilm(kColoursFilm);
  ASSERT_TRUE(film);
  film->SetVolume(0.5f);
  // Opening a film does not start its sound; the sound is recorded only once the film is played.
  EXPECT_THAT(backend_.Sounds(), testing::IsEmpty());

  // The times add up: red at 0.48 s, blue at 0.52 s, still playing at 0.98 s and ended at 1.02 s.
  // The corner stays blue after the end because the last frame, 23, is still shown.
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
  // Drops the lines of the two refusals above, so that the loop finds exactly one line for each
  // copy.
  log_.Take();
  for (const std::filesystem::path& file : DamagedCopies(kColoursFilm)) {
    EXPECT_FALSE(backend_.OpenFilm(file)) << file;
    EXPECT_THAT(log_.Take(), testing::ElementsAre(testing::HasSubstr(file.string())));
  }
}

TEST_F(FilmTest, TheAssetCheckFindsAnyDamageToAFilmOrASound) {
  for (const std::filesystem::path& whole : {kColoursFilm, kTone}) {
    // The whole file must pass first, or a check that faults everything would pass the loop below.
    EXPECT_EQ(FindFault(whole), std::nullopt);
    for (const std::filesystem::path& file : DamagedCopies(whole)) {
      EXPECT_NE(FindFault(file), std::nullopt) << file;
    }
  }
}

// Films as encoders write them: in each sampling of the colours, with their sound at another rate,
// or with none.
TEST_F(FilmTest, AFilmOfAnyKindShowsItsColoursForItsLength) {
  const struct {
    const char* file;
    bool hasSound;
  } kFilms[] = {{"quarters_444.ogv", true},
                {"quarters_422.ogv", true},
                {"quarters_48k.ogv", true},
                {"quarters_silent.ogv", false}};
  for (const auto& [name, hasSound] : kFilms) {
    const std::filesystem::path file = kFixtures / name;
    // One backend serves all four films, so sounds recorded for the last one must go before the
    // next is compared.
    backend_.ClearSounds();
    const std::shared_ptr<Film> film = backend_.OpenFilm(file);
    ASSERT_TRUE(film) << name;
    EXPECT_EQ(FindFault(file), std::nullopt) << name;
    film->Advance(0.5f);
    EXPECT_THAT(Quarters(film), testing::ElementsAre(LooksLike(kRed), LooksLike({0, 1, 0}),
                                                     LooksLike(kBlue), LooksLike({1, 1, 0})))
        << name;
    // Brings the film to 0.98 s, and the next step to 1.02 s, so each of these films must last one
    // second to within 0.02 s.
    film->Advance(0.48f);
    EXPECT_TRUE(film->IsPlaying()) << name;
    film->Advance(0.04f);
    EXPECT_FALSE(film->IsPlaying()) << name;
    // A film's sound is recorded under the file's stem, as quarters_444, at full volume when none
    // was set, and not as a loop.
    const PlayedSound sound{file.stem().string(), 1, false};
    EXPECT_EQ(backend_.Sounds(), hasSound ? std::vector{sound} : std::vector<PlayedSound>{})
        << name;
  }
  EXPECT_THAT(log_.Take(), testing::IsEmpty());
}

TEST_F(FilmTest, AFilmBeyondALimitIsRefusedInALineThatNamesIt) {
  const struct {
    const char* file;
    const char* limit;
    // Words from the other film's limit, which must not appear: a line names only the limit that
    // was broken.
    const char* other;
  } kFilms[] = {{"wide.ogv", "2064 x 16 pixels", "a second"}, {"slow.ogv", "0.5 frames", "pixels"}};
  for (const auto& [name, limit, other] : kFilms) {
    const std::filesystem::path file = kFixtures / name;
    EXPECT_FALSE(backend_.OpenFilm(file)) << name;
    EXPECT_THAT(log_.Take(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(file.string()), testing::HasSubstr(limit),
                    testing::HasSubstr("not supported"), testing::Not(testing::HasSubstr(other)))));
  }
}

// Without a sound track to miss, a damaged film is still found, as is a damaged sound of another
// rate.
TEST_F(FilmTest, ASilentFilmOrASoundAtAnotherRateIsFoundDamagedAsAnotherIs) {
  for (const char* name : {"quarters_silent.ogv", "tone_48k.ogg"}) {
    for (const std::filesystem::path& file : DamagedCopies(kFixtures / name)) {
      EXPECT_NE(FindFault(file), std::nullopt) << file;
      // A sound is left out here, since OpenFilm refuses even a whole one and its refusal would
      // prove nothing about damage.
      if (file.extension() == ".ogv") {
        EXPECT_FALSE(backend_.OpenFilm(file)) << file;
      }
    }
  }
}

// A film's picture may start anywhere in its coded frame, also between two colour samples: it
// shows what the whole frame shows there.
TEST(FilmColours, APictureThatStartsBetweenColourSamplesShowsWhatTheFrameDoes) {
  // Eight by four pixels of grey, and colour samples that change with every one.
  std::vector<unsigned char> luma(8 * 4, 128);
  std::vector<unsigned char> blue(8 * 4);
  std::vector<unsigned char> red(8 * 4);
  // Blue rises by 20 with each column, from 40 to 180. Red falls by 10 with each column and by 30
  // with each row, from 200 to 40. So neighbouring samples differ and every value fits in a byte;
  // with the grey constant, a wrong pixel can only come from the wrong colour sample.
  for (std::size_t i = 0; i < blue.size(); ++i) {
    blue[i] = static_cast<unsigned char>(40 + 20 * (i % 8));
    red[i] = static_cast<unsigned char>(200 - 30 * (i / 8) - 10 * (i % 8));
  }
  const auto plane = [](std::vector<unsigned char>& bytes, int width, int height) {
    // The stride stays 8 for narrower planes too, so a plane of 4 by 2 uses the left half of the
    // first two rows of its bytes.
    return th_img_plane{.width = width, .height = height, .stride = 8, .data = bytes.data()};
  };
  for (const th_pixel_fmt format : {TH_PF_420, TH_PF_422, TH_PF_444}) {
    // Colour planes are 4 by 2 for 4:2:0, 4 by 4 for 4:2:2 and 8 by 4 for 4:4:4.
    const int across = format == TH_PF_444 ? 8 : 4;
    const int down = format == TH_PF_420 ? 2 : 4;
    const th_ycbcr_buffer planes = {plane(luma, 8, 4), plane(blue, across, down),
                                    plane(red, across, down)};
    Bitmap frame({8, 4});
    ConvertYCbCr(planes, format, {0, 0}, frame);
    Bitmap picture({5, 2});
    // Column 3 and row 1 are both odd: in 4:2:0 the picture starts at the last pixel of a two by
    // two block that shares one colour sample.
    ConvertYCbCr(planes, format, {3, 1}, picture);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 5; ++x) {
        // Picture column 4 is frame column 7, the last one, so the right edge is compared as well.
        EXPECT_EQ(picture.At(x, y), frame.At(x + 3, y + 1)) << format << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace oska
