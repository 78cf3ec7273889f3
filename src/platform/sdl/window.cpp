#include "platform/sdl/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/base/fatal_error.h"
#include "platform/base/log.h"
#include "platform/sdl/display_size.h"
#include "platform/sdl/draw/gpu_device.h"
#include "platform/sdl/draw/picture_file.h"
#include "platform/sdl/draw/software_device.h"

namespace oska {
namespace {

constexpr PixelSize kFirstSize{1280, 720};
constexpr PixelSize kLeastSize{480, 270};
// What the usual graphics driver takes. Drawn larger, a window of the software device would ask
// for gigabytes.
constexpr int kLongestSoftwareSide = 16384;

constexpr std::pair<const char*, const char*> kHints[] = {
    {SDL_HINT_TOUCH_MOUSE_EVENTS, "0"},       {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
    {SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"}, {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    {SDL_HINT_WINDOWS_DPI_SCALING, "1"},
};

Subsystem StartVideo() {
  for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
#ifdef __LINUX__
  // Left to choose, SDL ends up on a driver that shows nothing, and the game would run unseen.
  // Wayland, where it cannot be, prints a complaint of its own.
  SDL_SetHint(SDL_HINT_VIDEODRIVER,
              SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
#endif
  return Subsystem(SDL_INIT_VIDEO);
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title) {
  // Without OpenGL from the start, the renderer would close the window and open another.
  for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SdlPtr<SDL_Window> window(SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize.width,
        kFirstSize.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | graphics));
    if (window) return window;
  }
  throw FatalError(fmt::format("Cannot open a window: {}", SDL_GetError()));
}

}  // namespace

Window::Window(const std::string& title, const std::filesystem::path& iconFile)
    : video_(StartVideo()) {
  if (!video_.IsRunning()) {
    throw FatalError(fmt::format("No display to open a window on: {}", SDL_GetError()));
  }
  window_ = OpenWindow(title);
  SDL_SetWindowMinimumSize(Handle(), kLeastSize.width, kLeastSize.height);
  SDL_StopTextInput();  // or an input method would take keys for itself
  SDL_SetWindowIcon(Handle(), LoadSurface(iconFile).get());

  // SDL would otherwise show the software device's frames through a graphics driver, which draws
  // the window at whatever size it has when it does. X itself cuts the window's memory to the
  // window.
  if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  device_ = NewGpuDevice(*window_, [this] { return FitsDevice(); });
  if (!device_) {
    Log("No graphics driver, so the game is drawn in software");
    device_ = std::make_unique<SoftwareDevice>(
        [this](Bitmap& frame, PixelPoint corner) { ShowSoftwareFrame(frame, corner); },
        kLongestSoftwareSide);
  }
  fit_ = DeviceFit(device_->LongestTextureSide());
  HoldWithinDevice();
}

// Larger than its textures, the screen would be more than the renderer's layers can hold, and a
// graphics driver may crash in drawing it.
void Window::HoldWithinDevice() {
  const int longest = device_->LongestTextureSide();
  // In the system's units, of which a dense screen has fewer than pixels.
  const PixelSize units = Size();
  const PixelSize pixels = SizeInPixels();
  SDL_SetWindowMaximumSize(Handle(), longest * units.width / std::max(pixels.width, 1),
                           longest * units.height / std::max(pixels.height, 1));
}

bool Window::FitsDevice() {
  PixelSize units = Size();
  PixelSize pixels = SizeInPixels();
  // The larger of the sizes: the window's memory is made at the one, a graphics driver draws at
  // the other.
  if (const std::optional<PixelSize> now = SizeOnDisplay(*window_)) {
    units = {std::max(units.width, now->width), std::max(units.height, now->height)};
    pixels = {std::max(pixels.width, now->width), std::max(pixels.height, now->height)};
  }
  const DeviceFit::Verdict verdict = fit_.Check(pixels);
  // Which SDL cuts to the largest size.
  if (verdict.asks) SDL_SetWindowSize(Handle(), units.width, units.height);
  return verdict.fits;
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GetWindowSize(Handle(), &size.width, &size.height);
  return size;
}

PixelSize Window::SizeInPixels() const {
  PixelSize size;
  SDL_GetWindowSizeInPixels(Handle(), &size.width, &size.height);
  return size;
}

void Window::ShowSoftwareFrame(Bitmap& frame, PixelPoint corner) const {
  SDL_Surface* screen = SDL_GetWindowSurface(Handle());
  if (!screen) return;
  SDL_Rect place{corner.x, corner.y, 0, 0};
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  SDL_BlitSurface(ViewAsSurface(frame).get(), nullptr, screen, &place);
  SDL_UpdateWindowSurface(Handle());
}

}  // namespace oska
