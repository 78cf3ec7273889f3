// Turns SDL's events into the engine's. There is one pointer, and whichever of the mouse and the
// fingers presses first has it until it lets go.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/sdl/draw/pixels.h"

union SDL_Event;

namespace oska {

class InputTranslator {
 public:
  // `window` is the window's size as SDL counts the mouse's position: on a dense screen, less than
  // its pixels.
  void Read(const SDL_Event& event, PixelSize window);
  std::vector<InputEvent> TakeEvents();

  // Until a finger touches the screen, and again once the mouse moves.
  bool IsUsingMouse() const { return isUsingMouse_; }

 private:
  void ReadMouse(const SDL_Event& event);
  void ReadMouseButton(const SDL_Event& event);
  void ReadFinger(const SDL_Event& event);
  void ReadKey(const SDL_Event& event);
  void ReadWindow(const SDL_Event& event);
  void MoveMouse(int x, int y);
  Vec2 ToCanvas(Vec2 windowPoint) const;

  std::vector<InputEvent> events_;
  PixelSize window_;
  std::optional<std::int64_t> finger_;
  Vec2 mouse_;
  bool isMouseHeld_ = false;
  bool isUsingMouse_ = true;
};

}  // namespace oska
