/*
 * Tracks the pointer's place and status. ChangeCursorStatus can enter NoShow but not leave it;
 * Release leaves it, and both tell the Curtain hook. AcceptClick goes by the game's input lock and
 * not by this status.
 */
#include "core/cursor_control.h"

#include <fmt/core.h>

#include <utility>

#include "core/game_controller.h"
#include "core/settings.h"

namespace oska {

void ShiftIndicator::ShowIndicator(int n) {
  // Only the first call since hiding fades the label in; later ones just change its text.
  if (!std::exchange(indicatorOn, true)) IndicatorText->Fade(1, 0.5f);
  // 3 reads as "-3" and -2 as "+2"; zero is kept apart, since the format would print "+0".
  IndicatorText->SetText(n == 0 ? "0" : fmt::format("{:+}", -n));
}

void ShiftIndicator::HideIndicator() {
  indicatorOn = false;
  IndicatorText->Fade(0, 0.5f);
}

void ShiftIndicator::StartIndicator() {
  IndicatorText->Fade(0);
  ResetIndicator();
}

void CursorControl::ChangeCursorStatus(CursorStatus mStatus) {
  if (currentCursoeStatus == CursorStatus::NoShow) return;
  // Relies on Idle staying the first enumerator and Down the last.
  if (mStatus < CursorStatus::Idle || mStatus > CursorStatus::Down) return;
  currentCursoeStatus = mStatus;
  if (mStatus == CursorStatus::NoShow) Curtain(true);
}

void CursorControl::ButtonSoundPlay() { BoxAudioSource.PlayOnce(ButtonSound, ClickVolume()); }

void CursorControl::Start() {
  if (IndicatorText) StartIndicator();
}

void CursorControl::Update() {
  mousePos = PlayerInput().pointer();
  node().position.Set(mousePos);
}

void CursorControl::Release(CursorStatus status) {
  currentCursoeStatus = status;
  Curtain(false);
}

bool AcceptClick() {
  if (Game().IsTouchAvailable) Cursor().ButtonSoundPlay();
  return Game().IsTouchAvailable;
}

}  // namespace oska
