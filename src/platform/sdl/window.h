// The system's window, and the device that draws in it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/device_fit.h"
#include "platform/sdl/draw/device.h"
#include "platform/sdl/handles.h"

namespace oska {

class Window {
 public:
  // Throws FatalError when there is no display.
  Window(const std::string& title, const std::filesystem::path& iconFile);

  SDL_Window* Handle() const { return window_.get(); }
  Device& GetDevice() const { return *device_; }

  // As the system counts it; a dense screen has more pixels.
  PixelSize Size() const;
  PixelSize SizeInPixels() const;
  bool HasFlag(SDL_WindowFlags flag) const { return (SDL_GetWindowFlags(Handle()) & flag) != 0; }

  // False while the window is larger than its device can draw, which a window manager may make it
  // in spite of the window's largest size, and another program may have just made it. It is then
  // asked once for the largest size that it may have.
  bool FitsDevice();

 private:
  void HoldWithinDevice();
  void ShowSoftwareFrame(Bitmap& frame, PixelPoint corner) const;

  Subsystem video_;
  SdlPtr<SDL_Window> window_;
  std::unique_ptr<Device> device_;
  DeviceFit fit_{0};
};

}  // namespace oska
