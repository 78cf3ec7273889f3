#include "platform/sdl/draw/picture_file.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <span>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// Left to itself, SDL_image starts a codec at its first use, which two threads must not race for.
void StartCodecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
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
  StartCodecs();
  SdlPtr<SDL_Surface> decoded(IMG_Load(file.string().c_str()));
  if (!decoded) {
    throw FatalError(fmt::format("Cannot read the picture {}: {}", file.string(), IMG_GetError()));
  }
  return decoded;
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
