/*
 * Touch stays locked through the fade from black, and the album's ending then runs as a routine of
 * its own.
 */
#include "frontend/ending_ani_control.h"

#include "core/touch_lock.h"
#include "desk/album_comp.h"

namespace oska {

void EndingAniControl::Awake() { Game().CurrentScene = GameController::ENDING; }

Routine EndingAniControl::OpenScene() {
  const TouchLock lock;
  co_await Seconds(0.5f);
  AlbumComp::me->BlackColor->Fade(0, 3);
  co_await Seconds(3);
  StartRoutine(AlbumComp::me->EndingIEOld());
}

}  // namespace oska
