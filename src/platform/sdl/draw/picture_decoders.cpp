#include "platform/sdl/draw/picture_decoders.h"

#include <fmt/format.h>
#include <png.h>

// libjpeg's header needs the size types declared before it.
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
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

FatalError Damaged(std::string_view complaint) {
  return FatalError(fmt::format("it is damaged ({})", complaint));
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

unsigned char* RowOf(SDL_Surface& surface, std::uint32_t row) {
  return static_cast<unsigned char*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * row;
}

struct JpegErrors {
  jpeg_error_mgr manager;  // first, so that the pointer that libjpeg hands back points to all
  std::jmp_buf exit{};
  char message[JMSG_LENGTH_MAX] = "";
  int code = 0;
};

void LeaveAtError(j_common_ptr decoder) {
  auto* errors = reinterpret_cast<JpegErrors*>(decoder->err);
  errors->manager.format_message(decoder, errors->message);
  errors->code = errors->manager.msg_code;
  std::longjmp(errors->exit, 1);  // NOLINT(cert-err52-cpp): libjpeg cannot be left otherwise
}

// The decoder warns of corrupt or missing data, and would go on to show it half grey or scrambled;
// only a version of the header that it does not know leaves the pixels as they are. Other levels
// are traces.
void LeaveAtWarning(j_common_ptr decoder, int level) {
  if (level < 0 && decoder->err->msg_code != JWRN_JFIF_MAJOR) LeaveAtError(decoder);
}

// Kinds of JPEG that this libjpeg cannot decode at all, whole as they may be.
constexpr int kUnsupported[] = {JERR_SOF_UNSUPPORTED, JERR_BAD_PRECISION, JERR_CONVERSION_NOTIMPL,
                                JERR_ARITH_NOTIMPL};

FatalError JpegFault(const JpegErrors& errors) {
  if (errors.code == JWRN_JPEG_EOF) return FatalError("it ends too soon");
  if (std::ranges::find(kUnsupported, errors.code) != std::end(kUnsupported)) {
    return FatalError(
        fmt::format("it is a kind of JPEG that is not supported ({})", errors.message));
  }
  return Damaged(errors.message);
}

// Print: four inks, which libjpeg gives as they are stored. An editor that writes Adobe's marker
// stores each inverted, as the light that it leaves.
void LightOfInks(const JSAMPLE* inks, JSAMPLE* rgb, JDIMENSION width, bool isInverted) {
  for (JDIMENSION x = 0; x < width; ++x, inks += 4, rgb += 3) {
    const auto light = [&](int ink) { return isInverted ? inks[ink] : 255 - inks[ink]; };
    for (int channel = 0; channel < 3; ++channel) {
      rgb[channel] = static_cast<JSAMPLE>((light(channel) * light(3) + 127) / 255);
    }
  }
}

// A long jump leaves this at any call into libjpeg, so it holds nothing that needs destroying; the
// surface is the caller's to free, and the row of inks is libjpeg's.
bool ReadJpeg(jpeg_decompress_struct& decoder, std::string_view bytes, SDL_Surface*& surface) {
  // NOLINTNEXTLINE(cert-err52-cpp): the other end of the long jump
  if (setjmp(reinterpret_cast<JpegErrors*>(decoder.err)->exit) != 0) return false;
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&decoder, TRUE);
  const bool isPrint = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
  decoder.out_color_space = isPrint ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&decoder);
  surface = NewSurface(decoder.output_width, decoder.output_height, SDL_PIXELFORMAT_RGB24);
  if (!surface) return false;
  JSAMPARRAY inks = isPrint ? decoder.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&decoder),
                                                        JPOOL_IMAGE, decoder.output_width * 4, 1)
                            : nullptr;
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = RowOf(*surface, decoder.output_scanline);
    jpeg_read_scanlines(&decoder, isPrint ? inks : &row, 1);
    if (isPrint) LightOfInks(inks[0], row, decoder.output_width, decoder.saw_Adobe_marker != 0);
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
    throw Damaged(PngComplaint(image));
  }
  image.format = PNG_FORMAT_BGRA;  // byte by byte, as SDL's BGRA32
  SdlPtr<SDL_Surface> surface(NewSurface(image.width, image.height, SDL_PIXELFORMAT_BGRA32));
  if (!surface) {
    png_image_free(&image);
    throw Damaged(SDL_GetError());
  }
  const bool isRead =
      png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) != 0;
  if (!isRead || (image.warning_or_error & PNG_IMAGE_WARNING) != 0) {
    throw Damaged(PngComplaint(image));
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
  if (!isRead) throw errors.message[0] != '\0' ? JpegFault(errors) : Damaged(SDL_GetError());
  return decoded;
}

}  // namespace oska
