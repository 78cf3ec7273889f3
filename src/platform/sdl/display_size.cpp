/*
 * Reads the window's geometry from the X server, and gives nullopt under other video drivers or
 * when a query fails.
 */
#include "platform/sdl/display_size.h"

#include <SDL_syswm.h>

namespace oska {

std::optional<PixelSize> SizeOnDisplay(SDL_Window& window) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  // SDL checks this version before it fills in the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) && info.subsystem == SDL_SYSWM_X11) {
    ::Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height,
                     &border, &depth) != 0) {
      return PixelSize{static_cast<int>(width), static_cast<int>(height)};
    }
  }
#endif
  return std::nullopt;
}

}  // namespace oska
