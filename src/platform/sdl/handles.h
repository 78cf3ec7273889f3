// Owners for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>

namespace oska {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Keeps one of SDL's subsystems running, if it will start.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), isRunning_(SDL_InitSubSystem(flag) == 0) {}
  ~Subsystem() {
    if (isRunning_) SDL_QuitSubSystem(flag_);
  }
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;

  bool IsRunning() const { return isRunning_; }

 private:
  Uint32 flag_;
  bool isRunning_;
};

}  // namespace oska
