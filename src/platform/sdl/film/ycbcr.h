// Turns Theora's planes into pixels. SDL's own conversion repeats each colour sample two by two,
// which shows as steps along the flat inks' edges; this one blends between them.
#pragma once

#include <theora/codec.h>

#include "platform/sdl/draw/bitmap.h"

namespace oska {

// Fills `picture` from `corner` on. The planes are 4:2:0, in the studio range of BT.601.
void ConvertYCbCr(const th_ycbcr_buffer& planes, PixelPoint corner, Bitmap& picture);

}  // namespace oska
