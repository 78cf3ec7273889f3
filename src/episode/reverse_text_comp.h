// Tells the player, after a plugging, that a pair on the board is the wrong way round.
#pragma once

#include "platform/media/audio_source.h"
#include "platform/widgets/group.h"

namespace oska {

class ReverseTextComp : public Component, public Singleton<ReverseTextComp> {
 public:
  using Component::Component;

  Group& CG = node().Add<Group>();

  void ShowText();

  void Start() override { CG.Hide(); }

 private:
  Routine ShowTextIE();
  void TextSoundPlay();

  AudioSource& textAudioSource = node().Add<AudioSource>();
  bool isTextOn = false;
};

}  // namespace oska
