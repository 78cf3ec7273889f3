// What each shipped picture decodes to, as the game draws from it: its size and a checksum of its
// premultiplied pixels, against tests/data/decoded_pictures.txt. A picture that decodes whole but
// wrong (clear where it is opaque, its channels swapped, a row short) is caught here, whichever of
// the file, the decoders or the libraries under them changed.
//
// To update the table after such a change, look at the pictures that the failure names as the game
// shows them; once they are as they should be, put the table that the failure prints in the file.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <map>

#include "assets/shipped.h"
#include "platform/sdl/draw/picture_file.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

using Digests = std::map<std::string, std::string>;  // by the file's path under assets/

const fs::path kTable = OSKA_SOURCE_DIR "/tests/data/decoded_pictures.txt";

std::string Digest(const Bitmap& bitmap) {
  uLong sum = crc32(0, nullptr, 0);
  for (int y = 0; y < bitmap.Size().height; ++y) {
    sum = crc32(sum, reinterpret_cast<const Bytef*>(bitmap.Row(y)),
                static_cast<uInt>(bitmap.BytesPerRow()));
  }
  return fmt::format("{}x{} {:08x}", bitmap.Size().width, bitmap.Size().height, sum);
}

Digests Decoded() {
  Digests digests;
  for (const auto& entry : fs::recursive_directory_iterator(kShipped / "art")) {
    const fs::path& file = entry.path();
    if (file.extension() != ".png" && file.extension() != ".jpg") continue;
    digests[file.lexically_relative(kShipped).generic_string()] = Digest(LoadPicture(file));
  }
  return digests;
}

// Lines of a path and its digest.
Digests Read(std::istream&& table) {
  Digests digests;
  for (std::string line; std::getline(table, line);) {
    const std::size_t gap = line.find(' ');
    if (gap != line.npos) digests[line.substr(0, gap)] = line.substr(gap + 1);
  }
  return digests;
}

std::string Written(const Digests& digests) {
  std::string table;
  for (const auto& [file, digest] : digests) table += fmt::format("{} {}\n", file, digest);
  return table;
}

TEST(ShippedPictures, DecodeToThePixelsThatWereLookedAt) {
  const Digests decoded = Decoded();
  const Digests expected = Read(std::ifstream(kTable));
  ASSERT_GT(decoded.size(), 100U);
  for (const auto& [file, digest] : decoded) {
    const auto entry = expected.find(file);
    if (entry == expected.end()) {
      ADD_FAILURE() << file << " is not in the table";
    } else if (entry->second != digest) {
      ADD_FAILURE() << file << " decodes to " << digest << ", where the table has "
                    << entry->second;
    }
  }
  for (const auto& [file, digest] : expected) {
    if (!decoded.contains(file)) ADD_FAILURE() << file << " is in the table but not shipped";
  }
  if (decoded != expected) ADD_FAILURE() << "As they decode now:\n" << Written(decoded);
}

}  // namespace
}  // namespace oska
