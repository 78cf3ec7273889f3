// The board's clatter: one loop for all the cards, as loud as there are cards moving.
#pragma once

#include "platform/media/audio_source.h"
#include "platform/scene/node.h"

namespace oska {

class FlapSoundComp : public Component, public Singleton<FlapSoundComp> {
 public:
  using Component::Component;

  bool isSoundProhibited = false;
  int HowManyFlapsOn = 0;

  // A card has begun, or has ended, its flip.
  void PlayFlapSound();
  void StopFlapSound();

 private:
  float Loudness() const;
  void PlaySoundLoop();
  Routine StopSoundLoopIE();

  AudioSource& soundEffectSource = node().Add<AudioSource>();
  bool isSoundOn = false;
};

}  // namespace oska
