// What a back end reports of the player. There is one pointer: the mouse, or the first finger.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace oska {

struct InputEvent {
  enum class Kind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    PointerGone,  // the finger has lifted, or the mouse has left the window: nothing is hovered
    Scroll,
    KeyDown,  // also the other mouse buttons; never a key repeat
    KeyUp,
    FocusLost,   // ends every press and drag, without a click
    Background,  // the game may be ended without another word
    Quit,
  };

  Kind kind = Kind::PointerMove;
  Vec2 position{};        // on the canvas, for the pointer's events and Scroll
  float notches = 0;      // Scroll: positive is away from the player
  bool isEscape = false;  // KeyDown: Escape, or a phone's back key
};

}  // namespace oska
