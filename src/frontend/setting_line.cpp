/*
 * Shows a setting's value as text, and steps and stores the two volumes. The volume handlers
 * change the value in Game(), store it, and then redraw the line, which also decides anew which
 * arrows can be pressed.
 */
#include "frontend/setting_line.h"

#include <limits>

#include "core/cursor_control.h"
#include "core/game_controller.h"
#include "core/settings.h"
#include "core/sound_controller.h"
#include "core/touch_lock.h"

namespace oska {
namespace {

std::string VolumeName(int step) {
  if (step == 0) return Translate("SOUND_OFF");
  return step == kLoudestStep ? Translate("SOUND_MAX") : std::to_string(step);
}

}  // namespace

void SettingLine::ShowChoice(int value, std::span<const std::string> texts) const {
  // Six texts make 5 the last value: 0 hides the left arrow and 5 the right one.
  const int last = static_cast<int>(texts.size()) - 1;
  if (value >= 0 && value <= last) Text->SetText(texts[value]);
  ShowArrows(value, last);
}

void SettingLine::ShowVolume(std::string_view term, int step) const {
  Text->SetText(Texts().Format(term, VolumeName(step)));
  ShowArrows(step, kLoudestStep);
}

// Compares for equality only, so a value beyond either end keeps both arrows and can be stepped
// back into the range.
void SettingLine::ShowArrows(int value, int last) const {
  LeftButton->active = value != 0;
  RightButton->active = value != last;
}

// A stored value may be anything at all.
void StepSetting(int& value, bool isLeft) {
  using Limits = std::numeric_limits<int>;
  // At the very end of int the value stays put, because a signed overflow would be undefined
  // behaviour.
  if (value != (isLeft ? Limits::min() : Limits::max())) value += isLeft ? -1 : 1;
}

void VolumeOptions::MusicChange(bool trueForLeftFalseForRight) {
  if (!AcceptClick()) return;
  StepSetting(Game().MusicIndex, trueForLeftFalseForRight);
  StoreSetting("MusicIndex", Game().MusicIndex);
  MusicTextChange();
}

void VolumeOptions::SFXChange(bool trueForLeftFalseForRight) {
  if (!Game().IsTouchAvailable) return;
  const TouchLock lock;
  StepSetting(Game().SFXIndex, trueForLeftFalseForRight);
  StoreSetting("SFXIndex", Game().SFXIndex);
  Cursor().ButtonSoundPlay();  // after the change, to be heard at the new level
  SFXTextChange();
}

void VolumeOptions::MusicTextChange() const {
  Music.ShowVolume("MUSIC_TEXT", Game().MusicIndex);
  SoundController::me->VolumeChange();
}

void VolumeOptions::SFXTextChange() const { SFX.ShowVolume("SFX_TEXT", Game().SFXIndex); }

}  // namespace oska
