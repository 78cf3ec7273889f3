// Fills a triangle by a graphics card's rules, which SDL's software renderer does not follow:
// texels are filtered, and a pixel on an edge that two triangles share belongs to exactly one.
#pragma once

#include "platform/sdl/draw/device.h"

namespace oska {

void FillTriangle(Bitmap& target, const Bitmap& texture, std::array<Vertex, 3> corners);

}  // namespace oska
