// What a frame's drawing is compared with: a window of plain SDL that shows one full-screen picture
// and 400 small sprites.
#pragma once

#include "platform/sdl/handles.h"

namespace oska {

class BareSprites {
 public:
  BareSprites();

  void Draw();

 private:
  SdlPtr<SDL_Texture> Load(const char* picture) const;

  Subsystem video_{SDL_INIT_VIDEO};
  SdlPtr<SDL_Window> window_;
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> picture_;
  SdlPtr<SDL_Texture> sprite_;
};

}  // namespace oska
