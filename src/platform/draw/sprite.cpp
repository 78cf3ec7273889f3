#include "platform/draw/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/base/fatal_error.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

namespace fs = std::filesystem;

// False once a read has gone past the file's end.
bool IsWhole(std::FILE* in) { return std::feof(in) == 0 && std::ferror(in) == 0; }

// A big-endian number. Past the file's end it is meaningless, and the stream is no longer whole.
unsigned ReadNumber(std::FILE* in, int bytes) {
  unsigned number = 0;
  for (int i = 0; i < bytes; ++i) {
    number = number << 8 | (static_cast<unsigned>(std::getc(in)) & 0xffU);
  }
  return number;
}

void Skip(std::FILE* in, long bytes) { std::fseek(in, bytes, SEEK_CUR); }

Vec2 ReadPngSize(std::FILE* in) {
  constexpr long kWidthOffset = 16;
  std::fseek(in, kWidthOffset, SEEK_SET);
  const auto width = static_cast<float>(ReadNumber(in, 4));
  return {width, static_cast<float>(ReadNumber(in, 4))};
}

// Every start of a frame, of any coding, holds the size: the markers 0xc0 to 0xcf, but for those
// of the Huffman tables, an extension and the arithmetic coding's tables.
bool IsFrame(int marker) {
  constexpr int kOthers[] = {0xc4, 0xc8, 0xcc};
  return marker >= 0xc0 && marker <= 0xcf &&
         std::ranges::find(kOthers, marker) == std::end(kOthers);
}

// Segment by segment, each a marker and its length. Any number of fill bytes 0xff may come before
// a marker.
Vec2 ReadJpegSize(std::FILE* in) {
  constexpr int kFill = 0xff;
  while (std::getc(in) == kFill) {
    int marker = std::getc(in);
    while (marker == kFill) marker = std::getc(in);
    const unsigned length = ReadNumber(in, 2);
    if (!IsWhole(in) || length < 2) break;
    if (IsFrame(marker)) {
      Skip(in, 1);  // the bits in a sample
      const auto height = static_cast<float>(ReadNumber(in, 2));
      return {static_cast<float>(ReadNumber(in, 2)), height};
    }
    Skip(in, length - 2);
  }
  return {};
}

std::optional<Vec2> ReadPixelSize(std::FILE* in) {
  constexpr unsigned kPngStart = 0x8950;
  constexpr unsigned kJpegStart = 0xffd8;
  const unsigned start = ReadNumber(in, 2);
  Vec2 size;
  if (start == kPngStart) size = ReadPngSize(in);
  if (start == kJpegStart) size = ReadJpegSize(in);
  if (!IsWhole(in) || size.x == 0 || size.y == 0) return std::nullopt;
  return size;
}

// Nothing at all: a link to nothing is named as such when it is opened.
bool IsNothingAt(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() == fs::file_type::not_found;
}

ReadStream OpenPicture(const std::string& file) {
  try {
    return OpenAsset(file);
  } catch (const FatalError& cause) {
    throw FatalError(fmt::format("Cannot read the picture {}: {}", file, cause.what()));
  }
}

}  // namespace

const Sprite& SpriteLibrary::Get(std::string_view name) {
  if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;

  const std::string stem = (folder_ / name).string();
  for (const char* extension : {".png", ".jpg"}) {
    const std::string file = stem + extension;
    if (IsNothingAt(file)) continue;
    const std::optional<Vec2> pixels = ReadPixelSize(OpenPicture(file).get());
    if (!pixels) throw FatalError("Not a picture: " + file);
    return sprites_.emplace(name, Sprite{file, *pixels * (1 / kPixelsPerUnit)}).first->second;
  }
  throw FatalError("Missing picture: " + stem + ".png or .jpg");
}

}  // namespace oska
