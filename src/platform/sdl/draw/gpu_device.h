// Draws in a window through SDL's accelerated renderer.
#pragma once

#include <functional>
#include <memory>

#include "platform/sdl/draw/device.h"
#include "platform/sdl/handles.h"

namespace oska {

// Null if the machine has no such renderer. A frame is drawn on the window only if `mayShow` says,
// right before, that the device can draw the window at the size that it has.
std::unique_ptr<Device> NewGpuDevice(SDL_Window& window, std::function<bool()> mayShow);

}  // namespace oska
