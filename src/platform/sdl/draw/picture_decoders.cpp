#include "platform/sdl/draw/picture_decoders.h"

#include <png.h>

// libjpeg's header needs the size types declared before it.
#include <cstdio>

#include <jpeglib.h>

#include <climits>
#include <csetjmp>
#include <cstdint>
#include <string>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// What libpng says of a file is kept in its image, and never printed.
std::string PngComplaint(const png_image& image) {
  return image.message[0] != '\0' ? image.message : "its data is damaged";
}

// A surface whose pixels come cleared and untouched, so that the system gives them only as they are
// written: a damaged header can claim any size, and the decoder finds the damage in the first rows
// that it reads. SDL's own surfaces would write all of them at once. Null, with SDL's error, if the
// memory cannot be had.
SDL_Surface* NewSurface(std::uint32_t width, std::uint32_t height, SDL_PixelFormatEnum format) {
  const std::uint64_t pitch = (std::uint64_t{width} * SDL_BYTESPERPIXEL(format) + 3) / 4 * 4;
  if (pitch > INT_MAX || height > INT_MAX) {
    SDL_SetError("at %u x %u pixels it is too large", width, height);
    return nullptr;
  }
  void* pixels = SDL_calloc(height, pitch);
  if (pixels == nullptr) {
    SDL_OutOfMemory();
    return nullptr;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(width), static_cast<int>(height),
                                         SDL_BITSPERPIXEL(format), static_cast<int>(pitch), format);
  if (surface == nullptr) {
    SDL_free(pixels);
    return nullptr;
  }
  surface->flags &= ~SDL_PREALLOC;  // so that freeing the surface frees its pixels
  return surface;
}

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so that the pointer that libjpeg hands back points to all
  std::jmp_buf exit{};
  char message[JMSG_LENGTH_MAX] = "";
};

void LeaveAtError(j_common_ptr decoder) {
  auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
  errors->manager.format_message(decoder, errors->message);
  std::longjmp(errors->exit, 1);  // NOLINT(cert-err52-cpp): libjpeg cannot be left otherwise
}

// The decoder warns of corrupt data, and would go on to show it half grey or scrambled. Other
// levels are traces.
void LeaveAtWarning(j_common_ptr decoder, int level) {
  if (level < 0) LeaveAtError(decoder);
}

// A long jump leaves this at any call into libjpeg, so it holds nothing that needs destroying; the
// surface is the caller's to free.
bool ReadJpeg(jpeg_decompress_struct& decoder, std::string_view bytes, SDL_Surface*& surface) {
  // NOLINTNEXTLINE(cert-err52-cpp): the other end of the long jump
  if (setjmp(reinterpret_cast<JpegErrors*>(decoder.err)->exit) != 0) return false;
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&decoder, TRUE);
  decoder.out_color_space = JCS_RGB;
  jpeg_start_decompress(&decoder);
  surface = NewSurface(decoder.output_width, decoder.output_height, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = static_cast<JSAMPROW>(surface->pixels) +
                   static_cast<std::ptrdiff_t>(decoder.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  // Which also reads on to the end marker, and warns of data between it and the last row.
  jpeg_finish_decompress(&decoder);
  return true;
}

}  // namespace

SdlPtr<SDL_Surface> DecodePng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    throw FatalError(PngComplaint(image));
  }
  image.format = PNG_FORMAT_BGRA;  // byte by byte, as SDL's BGRA32
  SdlPtr<SDL_Surface> surface(NewSurface(image.width, image.height, SDL_PIXELFORMAT_BGRA32));
  if (!surface) {
    png_image_free(&image);
    throw FatalError(SDL_GetError());
  }
  const bool isRead =
      png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) != 0;
  if (!isRead || (image.warning_or_error & PNG_IMAGE_WARNING) != 0) {
    throw FatalError(PngComplaint(image));
  }
  return surface;
}

SdlPtr<SDL_Surface> DecodeJpeg(std::string_view bytes) {
  JpegErrors errors;
  jpeg_decompress_struct decoder{};
  decoder.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = LeaveAtError;
  errors.manager.emit_message = LeaveAtWarning;
  SDL_Surface* surface = nullptr;
  const bool isRead = ReadJpeg(decoder, bytes, surface);
  jpeg_destroy_decompress(&decoder);
  SdlPtr<SDL_Surface> decoded(surface);
  if (!isRead) throw FatalError(errors.message[0] != '\0' ? errors.message : SDL_GetError());
  return decoded;
}

}  // namespace oska
