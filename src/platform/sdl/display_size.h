// A window's size as the display has it this moment.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/draw/pixels.h"

namespace oska {

// Asks an X display, whose sizes are pixels: the window's events tell of another program's resize
// only when they are next read, and a graphics driver that draws on X asks the display itself.
// Nothing elsewhere.
std::optional<PixelSize> SizeOnDisplay(SDL_Window& window);

}  // namespace oska
