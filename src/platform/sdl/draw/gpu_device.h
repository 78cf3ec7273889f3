// Draws in a window through SDL's accelerated renderer.
#pragma once

#include <memory>

#include "platform/sdl/draw/device.h"
#include "platform/sdl/handles.h"

namespace oska {

// Null if the machine has no such renderer.
std::unique_ptr<Device> NewGpuDevice(SDL_Window& window);

}  // namespace oska
