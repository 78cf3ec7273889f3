/*
 * Feeds made-up SDL events to a fresh InputTranslator and compares the list of input events that
 * it gives back. The small builders fill in just the SDL fields that matter, Translate reads them
 * in order for one fixed window, and the Is matchers check the kind and, where it matters, the
 * canvas position.
 */
#include "platform/sdl/input_translator.h"

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

namespace oska {
namespace {

using enum InputEvent::Kind;
using testing::ElementsAre;

// SDL gives finger positions as fractions of the window, so 0.5, 0.5 is the canvas's centre. An x
// of 0.75 is pixel 720 of 960, 240 right of the middle, which is 120 canvas units at two pixels
// each.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x = 0.5f) {
  return {.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5f}};
}

// Pixel 960, 130 is the right edge of the window just under the upper bar: the canvas's top right
// corner, 240, 135.
SDL_Event Button(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = button, .x = 960, .y = 130}};
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  return {.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}};
}

SDL_Event WindowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

// In a window with bars of 130 above and below the canvas.
std::vector<InputEvent> Translate(std::initializer_list<SDL_Event> events) {
  InputTranslator translator;
  for (const SDL_Event& event : events) translator.Read(event, {960, 800});
  return translator.TakeEvents();
}

auto Is(InputEvent::Kind kind) { return testing::Field(&InputEvent::kind, kind); }

auto Is(InputEvent::Kind kind, Vec2 position) {
  return testing::AllOf(Is(kind), testing::Field(&InputEvent::position, position));
}

// While finger 1 is down, finger 2 and the mouse are ignored. Once it lifts, the rest of their
// gestures gives nothing either, as their presses were never taken. The last press carries
// SDL_TOUCH_MOUSEID, SDL's mark for mouse events made from touches, and is dropped so that a touch
// does not count twice.
TEST(InputTranslatorTest, OnlyTheFirstFingerCounts) {
  EXPECT_THAT(Translate({Finger(SDL_FINGERDOWN, 1), Finger(SDL_FINGERDOWN, 2, 0),
                         Finger(SDL_FINGERMOTION, 2, 0), Finger(SDL_FINGERMOTION, 1, 0.75f),
                         Button(SDL_MOUSEBUTTONDOWN), Finger(SDL_FINGERUP, 1, 0.75f),
                         Button(SDL_MOUSEBUTTONUP), Finger(SDL_FINGERMOTION, 2, 0),
                         Finger(SDL_FINGERUP, 2, 0),
                         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)}),
              ElementsAre(Is(PointerDown, {0, 0}), Is(PointerMove, {120, 0}),
                          Is(PointerUp, {120, 0}), Is(PointerGone)));
}

// Leaving the window with the button held gives no event, and the release still arrives. The wheel
// event sets no position, so Scroll uses the last one known. A right click comes as a KeyDown, and
// leaving with no button held gives PointerGone.
TEST(InputTranslatorTest, TheMouseIsPlacedOnTheCanvasAndMayDragOutOfTheWindow) {
  constexpr Vec2 kTopRight{240, 135};
  const SDL_Event leave = WindowEvent(SDL_WINDOWEVENT_LEAVE);
  const SDL_Event wheel{.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}};
  EXPECT_THAT(Translate({Button(SDL_MOUSEBUTTONDOWN), leave, Button(SDL_MOUSEBUTTONUP), wheel,
                         Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), leave}),
              ElementsAre(Is(PointerDown, kTopRight), Is(PointerUp, kTopRight),
                          Is(Scroll, kTopRight), Is(KeyDown), Is(PointerGone)));
}

// No PointerUp is sent when focus goes, only FocusLost. Finger 2 can then press at once, and the
// late release of finger 1 is ignored.
TEST(InputTranslatorTest, LosingFocusFreesThePointer) {
  EXPECT_THAT(Translate({Finger(SDL_FINGERDOWN, 1), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                         Finger(SDL_FINGERDOWN, 2), Finger(SDL_FINGERUP, 1)}),
              ElementsAre(Is(PointerDown), Is(FocusLost), Is(PointerDown)));
}

// Four keys give three events, since the repeated Escape is dropped.
TEST(InputTranslatorTest, TheBackKeyIsEscapeAndKeysDoNotRepeat) {
  const auto escape = [](bool is) { return testing::Field(&InputEvent::isEscape, is); };
  EXPECT_THAT(Translate({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 1), Key(SDLK_AC_BACK), Key(SDLK_a)}),
              ElementsAre(escape(true), escape(true), escape(false)));
}

}  // namespace
}  // namespace oska
