/*
 * Sorts each SDL event by family and queues what it means for the engine until TakeEvents collects
 * it. The mouse and finger readers share two pieces of state, finger_ and isMouseHeld_, and each
 * looks at the other's before it takes the pointer. Positions are turned into canvas points as
 * they arrive, with the window size given to that same Read.
 */
#include "platform/sdl/input_translator.h"

#include <SDL.h>

#include <utility>

namespace oska {
namespace {

using enum InputEvent::Kind;

// SDL can echo a finger as a mouse, and a mouse as a finger.
bool IsEcho(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default: return false;
  }
}

}  // namespace

void InputTranslator::Read(const SDL_Event& event, PixelSize window) {
  if (IsEcho(event)) return;
  // Stored before the dispatch, since ToCanvas reads it for the mouse and finger positions of this
  // very event.
  window_ = window;
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ReadMouse(event); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: ReadFinger(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ReadKey(event); break;
    case SDL_WINDOWEVENT: ReadWindow(event); break;
    case SDL_APP_WILLENTERBACKGROUND: events_.push_back({Background}); break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: events_.push_back({Quit}); break;
    default: break;
  }
}

std::vector<InputEvent> InputTranslator::TakeEvents() { return std::exchange(events_, {}); }

void InputTranslator::ReadMouse(const SDL_Event& event) {
  // A finger is accepted only while the left button is up, so no release of a held button is lost
  // here.
  if (finger_) return;
  isUsingMouse_ = true;
  if (event.type == SDL_MOUSEMOTION) {
    MoveMouse(event.motion.x, event.motion.y);
    events_.push_back({PointerMove, mouse_});
  } else if (event.type == SDL_MOUSEWHEEL) {
    events_.push_back({Scroll, mouse_, event.wheel.preciseY});
  } else {
    ReadMouseButton(event);
  }
}

void InputTranslator::ReadMouseButton(const SDL_Event& event) {
  const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
  MoveMouse(event.button.x, event.button.y);
  if (event.button.button != SDL_BUTTON_LEFT) {
    events_.push_back({isDown ? KeyDown : KeyUp});
  } else if (std::exchange(isMouseHeld_, isDown) != isDown) {
    events_.push_back({isDown ? PointerDown : PointerUp, mouse_});
  }
}

void InputTranslator::ReadFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // SDL gives touches as fractions of the window: 0.5 across a window 1280 wide becomes 640 before
  // it goes to the canvas.
  const Vec2 size = window_.Bounds().max;
  const Vec2 position = ToCanvas({touch.x * size.x, touch.y * size.y});
  if (event.type == SDL_FINGERDOWN) {
    // A second finger is turned away here, and its later motion and lift fail the comparison with
    // finger_ below.
    if (finger_ || isMouseHeld_) return;
    finger_ = touch.fingerId;
    isUsingMouse_ = false;
    events_.push_back({PointerDown, position});
  } else if (finger_ == touch.fingerId && event.type == SDL_FINGERMOTION) {
    events_.push_back({PointerMove, position});
  } else if (finger_ == touch.fingerId) {
    finger_.reset();
    events_.push_back({PointerUp, position});
    // A lifted finger leaves no pointer hovering, as a mouse does after its button is released.
    events_.push_back({PointerGone, position});
  }
}

void InputTranslator::ReadKey(const SDL_Event& event) {
  // Auto-repeat is dropped, so a key held down gives one KeyDown.
  if (event.key.repeat != 0) return;
  const SDL_Keycode key = event.key.keysym.sym;
  events_.push_back({.kind = event.type == SDL_KEYDOWN ? KeyDown : KeyUp,
                     .isEscape = key == SDLK_ESCAPE || key == SDLK_AC_BACK});
}

void InputTranslator::ReadWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_LEAVE:
      // A drag goes on outside the window.
      if (!isMouseHeld_ && !finger_) events_.push_back({PointerGone, mouse_});
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The releases may never reach this window. No PointerUp is sent for a press cut off here,
      // only FocusLost, and a late lift of the finger then matches nothing.
      finger_.reset();
      isMouseHeld_ = false;
      events_.push_back({FocusLost});
      break;
    case SDL_WINDOWEVENT_MINIMIZED: events_.push_back({Background}); break;
    default: break;
  }
}

void InputTranslator::MoveMouse(int x, int y) {
  mouse_ = ToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

Vec2 InputTranslator::ToCanvas(Vec2 windowPoint) const {
  return Viewport::Letterboxed(window_).ToCanvas(windowPoint);
}

}  // namespace oska
