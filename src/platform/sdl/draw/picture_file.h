// Between bitmaps, SDL's surfaces and picture files.
#pragma once

#include <filesystem>

#include "platform/sdl/draw/bitmap.h"
#include "platform/sdl/handles.h"

namespace oska {

// A surface that shares the bitmap's pixels, and is blitted without blending.
SdlPtr<SDL_Surface> ViewAsSurface(Bitmap& bitmap);

// Both decode a PNG or JPEG on any thread, or throw FatalError. The surface's alpha is straight.
SdlPtr<SDL_Surface> LoadSurface(const std::filesystem::path& file);
Bitmap LoadPicture(const std::filesystem::path& file);

// For opaque bitmaps. Throws FatalError.
void WritePng(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace oska
