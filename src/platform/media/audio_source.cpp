/*
 * Plays clips on a back-end voice of its own, which is given the tweened volume clamped to 0..1.
 */
#include "platform/media/audio_source.h"

#include <utility>

#include "platform/engine.h"

namespace oska {

AudioSource::AudioSource(Node& node)
    : Component(node), voice_(Engine::Current().backend().NewVoice()) {}

void AudioSource::Play(Clip clip) {
  // Sends the volume first, so the clip does not begin at the previous one's level.
  Update();
  voice_->Play(Engine::Current().assetFolder() / (std::string(clip) + ".ogg"));
}

void AudioSource::PlayOnce(Clip clip, float atVolume) {
  volume.Set(atVolume);
  SetLoop(false);
  Play(clip);
}

void AudioSource::PlayLoop(Clip clip, float atVolume) {
  volume.Set(atVolume);
  SetLoop(true);
  Play(clip);
}

void AudioSource::Silence() {
  volume.Set(0);
  SetLoop(false);
}

void AudioSource::Update() {
  const float wanted = std::clamp(volume.Get(), 0.0f, 1.0f);
  // heardVolume_ starts at -1, outside the clamped range, so the first call gets through.
  if (std::exchange(heardVolume_, wanted) != wanted) voice_->SetVolume(wanted);
}

}  // namespace oska
