// Turns Theora's planes into pixels, with libyuv. Where the colour planes have fewer samples than
// the picture has pixels, it blends between them, as steps would show along the flat inks' edges.
#pragma once

#include <theora/codec.h>

#include "platform/sdl/draw/bitmap.h"

namespace oska {

// Fills `picture` from `corner` on. The planes are in the studio range of BT.601.
void ConvertYCbCr(const th_ycbcr_buffer& planes, th_pixel_fmt format, PixelPoint corner,
                  Bitmap& picture);

}  // namespace oska
