#include "platform/sdl/draw/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <zlib.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/big_endian.h"
#include "platform/base/fatal_error.h"
#include "platform/sdl/draw/picture_decoders.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

// Left to itself, SDL_image starts a codec at its first use, which two threads must not race for.
void StartCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

// Each chunk is its length, its type, its data and a checksum of the last two.
std::optional<std::string_view> FaultOfPng(std::string_view bytes) {
  constexpr std::size_t kFraming = 12;
  for (std::string_view rest = bytes.substr(kPngSignature.size());;) {
    if (rest.size() < kFraming || rest.size() - kFraming < BigEndian(rest)) {
      return "it ends too soon";
    }
    const std::size_t length = BigEndian(rest);
    const std::string_view typeAndData = rest.substr(4, 4 + length);
    const auto* checked = reinterpret_cast<const Bytef*>(typeAndData.data());
    if (crc32(0, checked, static_cast<uInt>(typeAndData.size())) !=
        BigEndian(rest.substr(8 + length))) {
      return "a chunk of it is damaged";
    }
    if (typeAndData.starts_with("IEND")) return std::nullopt;
    rest.remove_prefix(kFraming + length);
  }
}

// A JPEG's decoder itself says when the file ends before its end marker, which may be followed by
// anything.
std::optional<std::string_view> NoFault(std::string_view /*bytes*/) { return std::nullopt; }

// A PNG is proven whole, chunk by chunk, before its decoder sees it.
struct Format {
  std::string_view start;
  std::optional<std::string_view> (*fault)(std::string_view bytes);
  SdlPtr<SDL_Surface> (*decode)(std::string_view bytes);
};

constexpr Format kFormats[] = {
    {kPngSignature, FaultOfPng, DecodePng},
    {kJpegStart, NoFault, DecodeJpeg},
};

const Format* FormatOf(std::string_view bytes) {
  for (const Format& format : kFormats) {
    if (bytes.starts_with(format.start)) return &format;
  }
  return nullptr;
}

void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : std::span(bitmap.Row(0), bitmap.Row(bitmap.Size().height))) {
    if (pixel < kBlackPixel) pixel = Scaled(pixel | kBlackPixel, pixel >> 24);
  }
}

}  // namespace

SdlPtr<SDL_Surface> ViewAsSurface(Bitmap& bitmap) {
  SdlPtr<SDL_Surface> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Row(0), bitmap.Size().width, bitmap.Size().height,
                                         32, bitmap.BytesPerRow(), SDL_PIXELFORMAT_ARGB8888));
  SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
  return surface;
}

SdlPtr<SDL_Surface> LoadSurface(const std::filesystem::path& file) {
  try {
    const std::string bytes = ReadAsset(file);
    const Format* format = FormatOf(bytes);
    if (!format) throw FatalError("it is no PNG or JPEG");
    if (const auto fault = format->fault(bytes)) throw FatalError(std::string(*fault));
    return format->decode(bytes);
  } catch (const FatalError& cause) {
    throw FatalError(fmt::format("Cannot read the picture {}: {}", file.string(), cause.what()));
  }
}

Bitmap LoadPicture(const std::filesystem::path& file) {
  const SdlPtr<SDL_Surface> decoded = LoadSurface(file);
  Bitmap bitmap({decoded->w, decoded->h});
  SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(decoded.get(), nullptr, ViewAsSurface(bitmap).get(), nullptr);
  Premultiply(bitmap);
  return bitmap;
}

void WritePng(Bitmap bitmap, const std::filesystem::path& file) {
  StartCodecs();
  if (IMG_SavePNG(ViewAsSurface(bitmap).get(), file.string().c_str()) != 0) {
    throw FatalError(fmt::format("Cannot write the picture {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace oska
