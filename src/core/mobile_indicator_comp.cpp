/*
 * Each new mark first stops the routine still running under the same name, so an earlier tap's
 * fade cannot hide a later tap's mark.
 */
#include "core/mobile_indicator_comp.h"

#include "platform/services.h"

namespace oska {

void MobileIndicatorComp::ShowX_Mark() {
  StopRoutine("NoClickShow");
  X_Mark->node().position.Set(PlayerInput().pointer());
  StartRoutine("NoClickShow", NoClickShow());
}

Routine MobileIndicatorComp::NoClickShow() {
  X_Mark->enabled = true;
  X_Mark->Fade(1);
  co_await Seconds(1);
  X_Mark->Fade(0, 0.25f);
  co_await Seconds(0.25f);
  X_Mark->enabled = false;
}

}  // namespace oska
