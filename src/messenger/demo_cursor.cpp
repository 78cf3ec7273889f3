/*
 * Moves the tutorial's hand and swaps its two pictures, so that one shows at rest and the other
 * while pressed. Press leaves the finger down until Release.
 */
#include "messenger/demo_cursor.h"

namespace oska {

void DemoCursor::Hide() const {
  IdleCursorImage->Fade(0);
  ClickCursorImage->Fade(0);
}

Routine DemoCursor::ComeIn(Vec2 to) const {
  IdleCursorImage->Fade(1, 0.5f);
  MoveTo(to, 2);
  // The move takes two seconds, and the rest is a short stop.
  co_await Seconds(2.5f);
}

void DemoCursor::GoOut(Vec2 to) const {
  MoveTo(to, 1);
  IdleCursorImage->Fade(0, 0.5f);
}

Routine DemoCursor::Press() const {
  SetPressed(true);
  co_await Seconds(0.25f);
}

Routine DemoCursor::Click() const {
  co_await Press();
  Release();
}

void DemoCursor::SetPressed(bool isPressed) const {
  IdleCursorImage->Fade(isPressed ? 0 : 1);
  ClickCursorImage->Fade(isPressed ? 1 : 0);
}

}  // namespace oska
