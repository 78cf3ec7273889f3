/*
 * Counts the flipping cards and drives one loop by that count. Each PlayFlapSound needs its
 * StopFlapSound, or the count never gets back to 0 and the loop goes on.
 */
#include "episode/flap_sound_comp.h"

#include "core/settings.h"
#include "episode/board_text.h"

namespace oska {

void FlapSoundComp::PlayFlapSound() {
  ++HowManyFlapsOn;
  if (isSoundOn) {
    soundEffectSource.volume.Set(Loudness());
  } else if (!isSoundProhibited) {
    PlaySoundLoop();
  }
}

void FlapSoundComp::StopFlapSound() {
  --HowManyFlapsOn;
  if (!isSoundOn) return;
  soundEffectSource.volume.Set(Loudness());
  if (HowManyFlapsOn == 0) StartRoutine("StopSoundLoopIE", StopSoundLoopIE());
}

float FlapSoundComp::Loudness() const {
  // With 56 of the long board's 112 cards moving, this is 0.5.
  const float moving = static_cast<float>(HowManyFlapsOn) / kLongBoard.CardCount();
  return EffectVolume(0.1f / 5) * moving + 0.01f;
}

void FlapSoundComp::PlaySoundLoop() {
  // A fade still running would silence the new loop at its end.
  StopRoutine("StopSoundLoopIE");
  isSoundOn = true;
  soundEffectSource.PlayLoop("sounds/flap_loop", Loudness());
}

Routine FlapSoundComp::StopSoundLoopIE() {
  isSoundOn = false;
  soundEffectSource.volume.To(0, 0.5f);
  co_await Seconds(0.55f);
  soundEffectSource.Silence();
}

}  // namespace oska
