// The hand that works the desk in the tutorial's demonstrations. Its origin is the fingertip.
#pragma once

#include "platform/widgets/image.h"

namespace oska {

class DemoCursor {
 public:
  Node* CursorObject = nullptr;
  Image* IdleCursorImage = nullptr;
  Image* ClickCursorImage = nullptr;

  void Hide() const;
  // Fades in where it was left, and has come to rest at `to` when the routine ends.
  Routine ComeIn(Vec2 to) const;
  // The same from `from`, where it is put at once.
  Routine ComeIn(Vec2 from, Vec2 to) const {
    CursorObject->position.Set(from);
    return ComeIn(to);
  }
  void GoOut(Vec2 to) const;
  void MoveTo(Vec2 to, float seconds) const {
    CursorObject->position.To(to, seconds, Ease::InSine);
  }

  // Holds the finger down for the length of a click.
  Routine Press() const;
  void Release() const { SetPressed(false); }
  Routine Click() const;

 private:
  void SetPressed(bool isPressed) const;
};

}  // namespace oska
