// A picture, font, sound or film that is cut short or damaged fails as a missing one does, in one
// line of the game's own that names it, and no library prints anything of its own.
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <span>

#include "platform/base/big_endian.h"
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

// Writes `bytes` beside nothing else, as a file of the shipped one's name, and expects the game to
// name it in one line with nothing printed by a library.
void ExpectNamedInOneLine(const fs::path& whole, const Reading& read, std::string_view bytes,
                          std::string_view damage) {
  const TempFolder folder;
  const fs::path file = folder.path() / whole.filename();
  std::ofstream(file, std::ios::binary) << bytes;
  testing::internal::CaptureStderr();
  const std::vector<std::string> said = read(file);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << whole.filename() << " " << damage;
  EXPECT_THAT(said, testing::ElementsAre(testing::HasSubstr(file.string())))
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
  const Damage kJpeg[] = {CutAndClosed(0.3), CutAndClosed(0.6), CutAndClosed(0.95)};
  const Damage kOutlines[] = {NoisyTable("CFF "), NoisyTable("hmtx"), NoisyTable("cmap"),
                              RenamedTable("hmtx")};
  const Damage kTrueType[] = {NoisyTable("glyf"), NoisyTable("loca"), NoisyTable("hmtx"),
                              RenamedTable("GPOS")};
  const struct {
    fs::path file;
    Reading read;
    std::span<const Damage> damages;
  } kFiles[] = {
      {kAssets / "art/prints/icon.png", Throws(LoadPicture), kPng},
      {kAssets / "art/clues/pad.png", Throws(LoadPicture), kPng},
      {kAssets / "art/tools/memo.png", Throws(LoadPicture), kPng},
      {kAssets / "art/prints/album.jpg", Throws(LoadPicture), kJpeg},
      {kAssets / "art/prints/picture_4.jpg", Throws(LoadPicture), kJpeg},
      {kAssets / "art/prints/picture_4.jpg", Throws(LoadPicture), kAnywhere},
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
