#include "platform/draw/sprite.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// A big-endian number. Past the file's end it is meaningless, and the stream has failed.
unsigned ReadNumber(std::istream& in, int bytes) {
  unsigned number = 0;
  for (int i = 0; i < bytes; ++i) number = number << 8 | (static_cast<unsigned>(in.get()) & 0xffU);
  return number;
}

Vec2 ReadPngSize(std::istream& in) {
  constexpr int kWidthOffset = 16;
  in.seekg(kWidthOffset);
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
Vec2 ReadJpegSize(std::istream& in) {
  constexpr int kFill = 0xff;
  while (in.get() == kFill) {
    int marker = in.get();
    while (marker == kFill) marker = in.get();
    const unsigned length = ReadNumber(in, 2);
    if (!in || length < 2) break;
    if (IsFrame(marker)) {
      in.ignore(1);  // the bits in a sample
      const auto height = static_cast<float>(ReadNumber(in, 2));
      return {static_cast<float>(ReadNumber(in, 2)), height};
    }
    in.ignore(length - 2);
  }
  return {};
}

std::optional<Vec2> ReadPixelSize(std::istream& in) {
  constexpr unsigned kPngStart = 0x8950;
  constexpr unsigned kJpegStart = 0xffd8;
  const unsigned start = ReadNumber(in, 2);
  Vec2 size;
  if (start == kPngStart) size = ReadPngSize(in);
  if (start == kJpegStart) size = ReadJpegSize(in);
  if (!in || size.x == 0 || size.y == 0) return std::nullopt;
  return size;
}

}  // namespace

const Sprite& SpriteLibrary::Get(std::string_view name) {
  if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;

  const std::string stem = (folder_ / name).string();
  for (const char* extension : {".png", ".jpg"}) {
    const std::string file = stem + extension;
    std::ifstream in(file, std::ios::binary);
    if (!in) continue;
    const std::optional<Vec2> pixels = ReadPixelSize(in);
    if (!pixels) throw FatalError("Not a picture: " + file);
    return sprites_.emplace(name, Sprite{file, *pixels * (1 / kPixelsPerUnit)}).first->second;
  }
  throw FatalError("Missing picture: " + stem + ".png or .jpg");
}

}  // namespace oska
