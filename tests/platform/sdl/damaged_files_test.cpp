// A picture, font, sound or film that is cut short or damaged fails as a missing one does, in one
// line of the game's own that names it, and no library prints anything of its own; so does an
// asset that cannot be read, with the cause. A whole picture of any kind that an editor, a camera
// or a phone writes is shown as its file describes it.
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <fstream>
#include <future>
#include <random>
#include <span>

#include "platform/base/big_endian.h"
#include "platform/base/fatal_error.h"
#include "platform/draw/sprite.h"
#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/sdl/sound/mixer.h"
#include "platform/storage/files.h"
#include "platform/storage/localization.h"
#include "platform/text/typesetter.h"
#include "support/logged_lines.h"
#include "support/odd_files.h"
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
      std::error_code taken;  // by the file itself, or out of reach with it
      create_symlink(shipped.path(), file.parent_path() / shipped.path().filename(), taken);
    }
    Typesetter(file.parent_path()).Layout(text, {font}, 100, language);
  });
}

// As the game opens a picture: its size from the header as the scene is built, then its pixels.
Bitmap OpenPicture(const fs::path& file) {
  SpriteLibrary sprites(file.parent_path());
  return LoadPicture(sprites.Get(file.stem().string()).file);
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
    {kAssets / "art/prints/icon.png", Throws(OpenPicture)},
    {kAssets / "art/prints/album.jpg", Throws(OpenPicture)},
    // What editors, cameras and phones also write; the photo's rows are not a multiple of 4 bytes.
    {kPictures / "photo.jpg", Throws(OpenPicture)},
    {kPictures / "progressive.jpg", Throws(OpenPicture)},
    {kPictures / "arithmetic.jpg", Throws(OpenPicture)},
    {kPictures / "restarts.jpg", Throws(OpenPicture)},
    {kPictures / "camera.jpg", Throws(OpenPicture)},
    {kPictures / "cmyk.jpg", Throws(OpenPicture)},
    {kPictures / "ycck.jpg", Throws(OpenPicture)},
    {kPictures / "interlaced.png", Throws(OpenPicture)},
    {kPictures / "palette.png", Throws(OpenPicture)},
    {kPictures / "deep.png", Throws(OpenPicture)},
    {kPictures / "grey_alpha.png", Throws(OpenPicture)},
    {kPictures / "text_and_time.png", Throws(OpenPicture)},
    {kPictures / "lab_profile.png", Throws(OpenPicture)},
    {kFonts / "sans.otf", Text("A", Font::Sans, "English")},
    {kFonts / "serif.ttf", Text("A", Font::Serif, "English")},
    {kFonts / "bold_zh.otf", Text("\u3002", Font::Bold, "Chinese")},
    // A clip is decoded at once, and a long sound as it plays.
    {kAssets / "sounds/click.ogg", Throws(Play)},
    {kAssets / "music/track_0.ogg", Throws(Play)},
    {kColoursFilm, Film},
};

// Writes `bytes` beside nothing else, as a file of the shipped one's name, and expects the game to
// name it in one line with nothing printed by a library.
void ExpectNamedInOneLine(const fs::path& whole, const Reading& read, std::string_view bytes,
                          std::string_view damage,
                          const testing::Matcher<const std::string&>& saying = testing::_) {
  const TempFolder folder;
  const fs::path file = folder.path() / whole.filename();
  std::ofstream(file, std::ios::binary) << bytes;
  testing::internal::CaptureStderr();
  const std::vector<std::string> said = read(file);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << whole.filename() << " " << damage;
  EXPECT_THAT(said, testing::ElementsAre(testing::AllOf(testing::HasSubstr(file.string()), saying)))
      << whole.filename() << " " << damage;
}

TEST(DamagedFiles, ACutFileIsNamedInOneLineOfTheGamesOwn) {
  for (const auto& [whole, read] : kKinds) {
    const std::string bytes = ReadFile(whole).value();
    EXPECT_THAT(read(whole), testing::IsEmpty()) << whole;
    // The last takes off four bytes, more than a font pads its last table with.
    for (const std::size_t length : {bytes.size() / 3, bytes.size() * 4 / 5, bytes.size() - 4}) {
      ExpectNamedInOneLine(whole, read, bytes.substr(0, length), fmt::format("cut to {}", length));
    }
  }
}

// Damage within that leaves a file's framing whole: a font's size and table directory, a PNG's
// chunk checksums, a JPEG's end marker. The decoders would take it for data, and show it.
using Damage = std::function<void(std::string& bytes)>;

// Noise from a fixed seed, in a tenth of `part` from `fraction` of the way through it.
void AddNoise(std::span<char> part, double fraction, bool isZero = false) {
  std::minstd_rand noise(static_cast<unsigned>(part.size()));
  const auto first = static_cast<std::size_t>(static_cast<double>(part.size()) * fraction);
  for (char& byte : part.subspan(first, part.size() / 10)) {
    byte = isZero ? '\0' : static_cast<char>(noise());
  }
}

Damage ZeroedTenth(double fraction) {
  return [=](std::string& bytes) { AddNoise(bytes, fraction, true); };
}

Damage CutAndClosed(double fraction) {
  return [=](std::string& bytes) {
    bytes.resize(static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction));
    bytes += "\xff\xd9";
  };
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
  for (int byte = 0; byte < 4; ++byte) {
    bytes[at + byte] = static_cast<char>(number >> (24 - 8 * byte));
  }
}

// Junk between the last row and the end marker, which the decoder finds only as it finishes: more
// of it than the decoder reads ahead as it decodes the rows.
void JunkBeforeEnd(std::string& bytes) { bytes.insert(bytes.rfind("\xff\xd9"), 64, 'j'); }

// Gives the PNG chunk that begins there the checksum of what it now holds.
void Rechecksum(std::string& bytes, std::size_t chunk) {
  const std::size_t length = BigEndian(std::string_view(bytes).substr(chunk));
  const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + chunk + 4);
  PutBigEndian(bytes, chunk + 8 + length, crc32(0, typeAndData, static_cast<uInt>(length + 4)));
}

// Noise in the compressed rows of a PNG.
Damage NoisyRows(double fraction) {
  return [=](std::string& bytes) {
    const std::size_t chunk = bytes.find("IDAT") - 4;
    const std::size_t length = BigEndian(std::string_view(bytes).substr(chunk));
    AddNoise(std::span(bytes).subspan(chunk + 8, length), fraction);
    Rechecksum(bytes, chunk);
  };
}

// Compressed data after the end of the rows, which libpng only warns of.
void RowsGoOn(std::string& bytes) {
  const std::size_t chunk = bytes.rfind("IDAT") - 4;
  const std::size_t length = BigEndian(std::string_view(bytes).substr(chunk));
  const std::string_view more("\x78\x9c\x03\0\0\0\0\1", 8);  // an empty stream of its own
  bytes.insert(chunk + 8 + length, more);
  PutBigEndian(bytes, chunk, length + more.size());
  Rechecksum(bytes, chunk);
}

// Noise in the second half of one of a font's tables, which its directory still lists.
Damage NoisyTable(std::string tag) {
  return [=](std::string& bytes) {
    const std::size_t count = BigEndian(std::string_view(bytes).substr(4), 2);
    for (std::size_t entry = 12; entry < 12 + count * 16; entry += 16) {
      if (std::string_view(bytes).substr(entry, 4) != tag) continue;
      const std::size_t offset = BigEndian(std::string_view(bytes).substr(entry + 8));
      const std::size_t length = BigEndian(std::string_view(bytes).substr(entry + 12));
      for (const double half : {0.5, 0.6, 0.7, 0.8, 0.9}) {
        AddNoise(std::span(bytes).subspan(offset, length), half);
      }
      return;
    }
    FAIL() << "no table " << tag;
  };
}

// A table's tag in the directory changed, as when the directory itself is damaged: each table
// still matches its checksum, and the font lacks the table.
Damage RenamedTable(std::string tag) {
  return [=](std::string& bytes) {
    const std::size_t entry = bytes.find(tag, 12);
    ASSERT_NE(entry, std::string::npos) << tag;
    bytes[entry + 1] = '\x1b';
  };
}

TEST(DamagedFiles, AFileDamagedWithinIsNamedInOneLineOfTheGamesOwn) {
  const Damage kAnywhere[] = {ZeroedTenth(0.2), ZeroedTenth(0.45), ZeroedTenth(0.7)};
  const Damage kPng[] = {NoisyRows(0.1), NoisyRows(0.45), NoisyRows(0.85), RowsGoOn};
  const Damage kJpeg[] = {CutAndClosed(0.3), CutAndClosed(0.6), CutAndClosed(0.95), JunkBeforeEnd};
  const Damage kOutlines[] = {NoisyTable("CFF "), NoisyTable("hmtx"), NoisyTable("cmap"),
                              RenamedTable("hmtx")};
  const Damage kTrueType[] = {NoisyTable("glyf"), NoisyTable("loca"), NoisyTable("hmtx"),
                              RenamedTable("GPOS")};
  const struct {
    fs::path file;
    Reading read;
    std::span<const Damage> damages;
  } kFiles[] = {
      {kAssets / "art/prints/icon.png", Throws(OpenPicture), kPng},
      {kAssets / "art/clues/pad.png", Throws(OpenPicture), kPng},
      {kAssets / "art/tools/memo.png", Throws(OpenPicture), kPng},
      {kPictures / "interlaced.png", Throws(OpenPicture), kPng},
      {kPictures / "deep.png", Throws(OpenPicture), kPng},
      {kAssets / "art/prints/album.jpg", Throws(OpenPicture), kJpeg},
      {kAssets / "art/prints/picture_4.jpg", Throws(OpenPicture), kJpeg},
      {kAssets / "art/prints/picture_4.jpg", Throws(OpenPicture), kAnywhere},
      {kPictures / "photo.jpg", Throws(OpenPicture), kJpeg},
      {kPictures / "ycck.jpg", Throws(OpenPicture), kJpeg},
      {kFonts / "sans.otf", Text("A", Font::Sans, "English"), kOutlines},
      {kFonts / "bold_zh.otf", Text("\u3002", Font::Bold, "Chinese"), kOutlines},
      {kFonts / "serif.ttf", Text("A", Font::Serif, "English"), kTrueType},
      {kFonts / "serif.ttf", Text("A", Font::Serif, "English"), kAnywhere},
  };
  for (const auto& [whole, read, damages] : kFiles) {
    for (std::size_t i = 0; i < damages.size(); ++i) {
      std::string bytes = ReadFile(whole).value();
      damages[i](bytes);
      ExpectNamedInOneLine(whole, read, bytes, fmt::format("damaged in way {}", i));
    }
  }
}

// The most memory that the process has held at once, in KiB.
long PeakKibibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A damaged header can claim any size, here 20000 x 20000 (1.6 GB of pixels): the rows are found
// missing long before the memory for them all would have been written.
TEST(DamagedFiles, APictureThatClaimsAHugeSizeIsNamedWithoutTakingItsMemory) {
  const auto claimHugePng = [](std::string& bytes) {
    PutBigEndian(bytes, 16, 20000);
    PutBigEndian(bytes, 20, 20000);
    Rechecksum(bytes, 8);
  };
  const auto claimHugeJpeg = [](std::string& bytes) {
    const std::size_t frame = bytes.find("\xff\xc0");  // height, then width, after five bytes
    ASSERT_NE(frame, std::string::npos);
    for (const std::size_t at : {frame + 5, frame + 7}) bytes.replace(at, 2, "\x4e\x20");
  };
  const struct {
    fs::path file;
    std::function<void(std::string&)> claim;
  } kFiles[] = {
      {kAssets / "art/prints/album.jpg", claimHugeJpeg},  // 1.2 GB, before the larger
      {kAssets / "art/prints/icon.png", claimHugePng},
  };
  for (const auto& [whole, claim] : kFiles) {
    std::string bytes = ReadFile(whole).value();
    claim(bytes);
    const long before = PeakKibibytes();
    ExpectNamedInOneLine(whole, Throws(LoadPicture), bytes, "claiming 20000 x 20000");
    EXPECT_LT(PeakKibibytes() - before, 256 * 1024) << whole.filename();
  }
}

// Where the frame begins: its marker and its length, then the bits in a sample and the size.
std::size_t FrameOf(std::string_view bytes) {
  const std::size_t frame = bytes.find("\xff\xc0");
  EXPECT_NE(frame, std::string::npos);
  return frame;
}

// A PNG chunk of that type, framed and summed.
std::string Chunk(std::string_view type, std::string_view data) {
  std::string chunk(4, '\0');
  PutBigEndian(chunk, 0, static_cast<std::uint32_t>(data.size()));
  chunk.append(type).append(data).append(4, '\0');
  Rechecksum(chunk, 0);
  return chunk;
}

// sRGB, which outranks the gamma that follows it: 1.0, which would say that the samples are linear.
void SrgbAndGammaOne(std::string& bytes) {
  constexpr std::size_t kAfterHeader = 33;
  bytes.insert(kAfterHeader, Chunk("sRGB", std::string_view("\0", 1)) +
                                 Chunk("gAMA", std::string_view("\0\x01\x86\xa0", 4)));
}

Damage Followed(std::string by) {
  return [by = std::move(by)](std::string& bytes) { bytes += by; };
}

// Two fill bytes 0xff, which may come before any marker, before each segment up to the scan's.
void FillBytes(std::string& bytes) {
  for (std::size_t marker = 2;;
       marker += 2 + BigEndian(std::string_view(bytes).substr(marker + 2), 2)) {
    bytes.insert(marker, "\xff\xff");
    marker += 2;
    if (bytes[marker + 1] == '\xda') return;
  }
}

// A version of the JFIF header that the decoder does not know, which changes nothing in the pixels.
void LaterJfif(std::string& bytes) { bytes[11] = '\x02'; }

// The largest difference in any channel of any pixel.
int LargestDifference(const Bitmap& picture, const Bitmap& expected) {
  EXPECT_EQ(picture.Size(), expected.Size());
  int largest = 0;
  for (int y = 0; y < expected.Size().height; ++y) {
    for (int x = 0; x < expected.Size().width; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](const Bitmap& of) {
          return static_cast<int>(of.At(x, y) >> shift & 0xff);
        };
        largest = std::max(largest, std::abs(channel(picture) - channel(expected)));
      }
    }
  }
  return largest;
}

TEST(PictureKinds, AnyThatAnEditorWritesShowsWhatItsFileDescribes) {
  const Bitmap drawing = OpenPicture(kPictures / "drawing.png");
  EXPECT_THAT((std::vector{drawing.At(0, 0), drawing.At(0, 6), drawing.At(4, 0), drawing.At(12, 6),
                           drawing.At(6, 3)}),
              testing::ElementsAre(kClearPixel, 0xffd03020, 0xff20a040, 0xff3040c0, 0xfff0e0a0));
  const auto unchanged = [](std::string&) {};
  const struct {
    const char* file;
    Damage change;
    const char* expected;
    int tolerance = 0;
  } kVariants[] = {
      {"photo.jpg", Followed("\n"), "photo.jpg"},
      {"photo.jpg", Followed(std::string(4096, '\0')), "photo.jpg"},
      {"photo.jpg", Followed("Saved on a phone\n"), "photo.jpg"},
      {"photo.jpg", FillBytes, "photo.jpg"},
      {"photo.jpg", LaterJfif, "photo.jpg"},
      {"progressive.jpg", unchanged, "photo.jpg"},
      {"arithmetic.jpg", unchanged, "photo.jpg"},
      {"arithmetic.jpg", FillBytes, "photo.jpg"},
      {"restarts.jpg", unchanged, "photo.jpg"},
      {"camera.jpg", unchanged, "photo.jpg"},
      // Made from the photo, in print's four inks, by two editors.
      {"cmyk.jpg", unchanged, "photo.jpg", 24},
      {"ycck.jpg", unchanged, "photo.jpg", 24},
      {"drawing.png", SrgbAndGammaOne, "drawing.png"},
      {"drawing.png", Followed("\n"), "drawing.png"},
      {"interlaced.png", unchanged, "drawing.png"},
      {"palette.png", unchanged, "drawing.png"},
      {"deep.png", unchanged, "drawing.png"},
      {"text_and_time.png", unchanged, "drawing.png"},
      {"lab_profile.png", unchanged, "drawing.png"},
      {"grey_profile.png", unchanged, "drawing.png"},
      {"grey_alpha.png", unchanged, "grey.png"},
  };
  for (const auto& [name, change, expected, tolerance] : kVariants) {
    const TempFolder folder;
    std::string bytes = ReadFile(kPictures / name).value();
    change(bytes);
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    testing::internal::CaptureStderr();
    try {
      EXPECT_LE(
          LargestDifference(OpenPicture(folder.path() / name), OpenPicture(kPictures / expected)),
          tolerance)
          << name;
    } catch (const FatalError& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
  }
}

// A lossless frame and one of 12 bits a sample are whole, and beyond the decoder.
TEST(PictureKinds, OneThatCannotBeDrawnIsSaidToBeNotSupported) {
  const auto lossless = [](std::string& bytes) { bytes[FrameOf(bytes) + 1] = '\xc3'; };
  const auto twelveBits = [](std::string& bytes) { bytes[FrameOf(bytes) + 4] = 12; };
  for (const auto& change : std::initializer_list<Damage>{lossless, twelveBits}) {
    std::string bytes = ReadFile(kPictures / "photo.jpg").value();
    change(bytes);
    ExpectNamedInOneLine(kPictures / "photo.jpg", Throws(OpenPicture), bytes, "of another kind",
                         testing::AllOf(testing::HasSubstr("is not supported"),
                                        testing::Not(testing::HasSubstr("damaged"))));
  }
}

// Reads on a thread of its own, so that an open that waits fails the test, and a writer at the
// FIFO then lets it go on, each time that it is opened.
std::vector<std::string> ReadInTime(const Reading& read, const fs::path& file) {
  std::future<std::vector<std::string>> said = std::async(std::launch::async, read, file);
  if (said.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return said.get();
  ADD_FAILURE() << file << " is waited for";
  do {
    close(open(file.c_str(), O_WRONLY | O_NONBLOCK));
  } while (said.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
  return said.get();
}

// Where a file of that name goes in the folder, with something else in its place; nothing if this
// user cannot make it.
using Oddity = std::function<std::optional<fs::path>(const fs::path& folder, const fs::path& name)>;

Oddity InPlace(const std::function<void(const fs::path&)>& make) {
  return [=](const fs::path& folder, const fs::path& name) {
    make(folder / name);
    return folder / name;
  };
}

Oddity InPlace(const OddFile& odd) {
  return [=](const fs::path& folder, const fs::path& name) -> std::optional<fs::path> {
    if (!odd.make(folder / name)) return std::nullopt;  // a device, for a user who may not
    return folder / name;
  };
}

// A folder that cannot be searched: for root, who may search any folder, one at a link that the
// system will not follow.
std::optional<fs::path> InUnsearchableFolder(const fs::path& folder, const fs::path& name) {
  MakeUnreadable(folder / "art");
  return folder / "art" / name;
}

TEST(UnreadableFiles, AreNamedInOneLineWithTheirCauseAtOnce) {
  const struct {
    fs::path file;
    Reading read;
  } kOnePerKind[] = {
      {kAssets / "art/prints/icon.png", Throws(OpenPicture)},  // the scene's size, then its pixels
      {kAssets / "art/prints/album.jpg", Throws(LoadPicture)},
      {kFonts / "sans.otf", Text("A", Font::Sans, "English")},
      {kAssets / "sounds/click.ogg", Throws(Play)},
      {kAssets / "music/track_0.ogg", Throws(Play)},
      {kColoursFilm, Film},
      {kAssets / "text/en.json",
       Throws([](const fs::path& file) { Localization(file.parent_path()).Translate("TITLE_1"); })},
  };
  const auto notPlain = [](const char* kind) {
    return fmt::format("it is {}, not a plain file", kind);
  };
  const struct {
    Oddity place;
    std::string cause;
  } kOddities[] = {
      {InPlace(kNotPlainFiles[0]), notPlain(kNotPlainFiles[0].name)},
      {InPlace(kNotPlainFiles[1]), notPlain(kNotPlainFiles[1].name)},
      {InPlace(kNotPlainFiles[2]), notPlain(kNotPlainFiles[2].name)},
      {InPlace([](const fs::path& at) { fs::create_directory(at); }), notPlain("a folder")},
      {InPlace([](const fs::path& at) { fs::create_symlink("gone", at); }), "it links to nothing"},
      {InPlace(MakeUnreadable), "file name too long"},
      {InUnsearchableFolder, "file name too long"},
  };
  for (const auto& [whole, read] : kOnePerKind) {
    for (const auto& [place, cause] : kOddities) {
      const TempFolder folder;
      const std::optional<fs::path> file = place(folder.path(), whole.filename());
      if (!file) continue;
      testing::internal::CaptureStderr();
      EXPECT_THAT(ReadInTime(read, *file),
                  testing::ElementsAre(testing::AllOf(testing::HasSubstr(file->string() + ": "),
                                                      testing::EndsWith(cause))))
          << *file << " " << cause;
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << *file;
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
