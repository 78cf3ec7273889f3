/*
 * Fades the hint in, holds it for about three seconds and fades it out; isTextOn makes calls
 * during that time do nothing.
 */
#include "episode/reverse_text_comp.h"

#include "core/settings.h"
#include "episode/plug_dragging_comp.h"

namespace oska {

void ReverseTextComp::ShowText() {
  if (!isTextOn && PlugDraggingComp::me->ReverseNeeded) StartRoutine("ShowTextIE", ShowTextIE());
}

Routine ReverseTextComp::ShowTextIE() {
  isTextOn = true;
  TextSoundPlay();
  co_await Seconds(0.25f);
  CG.alpha.To(0.85f, 0.25f);
  co_await Seconds(3);
  CG.alpha.To(0, 0.5f);
  // Outlasts the fade, so the next hint starts from a hidden text.
  co_await Seconds(0.55f);
  isTextOn = false;
}

void ReverseTextComp::TextSoundPlay() {
  textAudioSource.PlayOnce("sounds/reverse_hint", EffectVolume(0.25f));
}

}  // namespace oska
