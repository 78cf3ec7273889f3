/*
 * Opens and closes the pad, swapping padIsOn first so that a repeated call does nothing, and
 * resizes it only while it is open and input is free.
 */
#include "desk/otp_comp.h"

#include <utility>

#include "core/game_controller.h"

namespace oska {

void OTPComp::OpenPad() {
  if (std::exchange(padIsOn, true)) return;
  ChangeSize(false);
  Open();
}

void OTPComp::ClosePad() {
  if (std::exchange(padIsOn, false)) StartRoutine("ClosePadIE", RiseAway());
}

void OTPComp::ClosePadClicked() {
  Cursor().ButtonSoundPlay();
  ClosePad();
}

void OTPComp::MagnifyButtonClicked(bool b) {
  if (padIsOn && Game().IsTouchAvailable) StartRoutine(ChangeSizeIE(b));
}

}  // namespace oska
