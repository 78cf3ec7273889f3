// The background music. Tracks loop, except at the desk, where each is followed by the next.
#pragma once

#include "core/hook.h"
#include "core/persistent.h"
#include "platform/media/audio_source.h"

namespace oska {

class SoundController : public Persistent<SoundController> {
 public:
  using Persistent::Persistent;

  static constexpr int kTitleTrack = 0;
  static constexpr int kEpisodeTrack = 100;  // whichever `EpisodeTrack` names

  Hook<int()> EpisodeTrack;

  void StartBGM(int mIndex, float mTime);
  // Fades out and stops. The fade runs to its end whatever becomes of the caller's scene.
  void StopBGM(float t);

  void VolumeChange();
  // `targetVolume` is a share of the player's setting.
  void VolumeChange(float targetVolume, float time);

  void Update() override;

 private:
  Routine StopBGMIE(float t);
  void PlayTrack(int index);

  AudioSource& BGMSource = node().Add<AudioSource>();
  int indexOfBGM = 0;
  bool isPlayingBGM = false;
  bool isStoppingSource = false;
};

}  // namespace oska
