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

// libpng's state, and what it said when it gave up.
struct PngDecoder {
  PngDecoder();
  ~PngDecoder() { png_destroy_read_struct(&png, &info, nullptr); }
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;

  std::string complaint;
  png_structp png;
  png_infop info = nullptr;
};

// Every complaint counts, a warning too: the chunks that only describe the picture are never read,
// so that what is left to warn of is in its pixels.
void LeavePngAt(png_structp png, png_const_charp complaint) {
  static_cast<PngDecoder*>(png_get_error_ptr(png))->complaint = complaint;
  png_longjmp(png, 1);
}

PngDecoder::PngDecoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, LeavePngAt, LeavePngAt)) {
  if (png != nullptr) info = png_create_info_struct(png);
}

void ReadPngBytes(png_structp png, png_bytep into, std::size_t count) {
  auto& rest = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (rest.size() < count) png_error(png, "its data ends too soon");
  std::copy_n(rest.data(), count, into);
  rest.remove_prefix(count);
}

// Header, palette, transparency and rows are all that make the pixels, taken as they are: every
// other chunk (gamma, colour profile, text, time, ...) is skipped unread.
bool ReadPng(PngDecoder& decoder, std::string_view& bytes, SDL_Surface*& surface) {
  png_structp png = decoder.png;
  png_infop info = decoder.info;
  if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp): libpng's way out
  png_set_read_fn(png, &bytes, ReadPngBytes);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_bgr(png);  // byte by byte, as SDL's BGRA32
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const std::uint32_t height = png_get_image_height(png, info);
  surface = NewSurface(png_get_image_width(png, info), height, SDL_PIXELFORMAT_BGRA32);
  if (!surface) return false;
  // An interlaced picture comes in passes, each over all the rows.
  for (int pass = 0; pass < passes; ++pass) {
    for (std::uint32_t row = 0; row < height; ++row) {
      png_read_row(png, RowOf(*surface, row), nullptr);
    }
  }
  // Which also reads on to the end, and complains of rows that go on past the last.
  png_read_end(png, nullptr);
  return true;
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
  PngDecoder decoder;
  if (decoder.info == nullptr) throw FatalError("there is no memory to decode it");
  SDL_Surface* surface = nullptr;
  const bool isRead = ReadPng(decoder, bytes, surface);
  SdlPtr<SDL_Surface> decoded(surface);
  if (!isRead) throw Damaged(!decoder.complaint.empty() ? decoder.complaint : SDL_GetError());
  return decoded;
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
