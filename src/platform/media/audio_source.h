// Plays one clip at a time, at a volume that can be tweened. A volume of 1 or more plays at full.
#pragma once

#include <memory>
#include <string_view>

#include "platform/media/voice.h"
#include "platform/motion/tweened.h"
#include "platform/scene/component.h"

namespace oska {

// An Ogg Vorbis file under the assets, without its ending: "sounds/click".
using Clip = std::string_view;

class AudioSource : public Component {
 public:
  explicit AudioSource(Node& node);

  Tweened<float> volume{1};

  // Each of these cuts off what is playing.
  void Play(Clip clip);
  void PlayOnce(Clip clip, float atVolume);
  void PlayLoop(Clip clip, float atVolume);

  void Stop() { voice_->Stop(); }
  void SetLoop(bool loop) { voice_->SetLoop(loop); }
  // Turns the volume to nothing and lets the clip run out unheard.
  void Silence();
  bool IsPlaying() const { return voice_->IsPlaying(); }

  void Update() override;

 private:
  std::unique_ptr<Voice> voice_;
  float heardVolume_ = -1;
};

}  // namespace oska
