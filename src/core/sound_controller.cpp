/*
 * Plays one track at a time and fades it in and out. StartBGM cancels a pending fade-out, while
 * StopBGM replaces one with its own. Update starts the following track when the source falls
 * silent by itself; the two flags tell it when silence is intended.
 */
#include "core/sound_controller.h"

#include <array>

#include "core/game_controller.h"

namespace oska {
namespace {

constexpr std::array<Clip, 5> MusicClips{"music/track_0", "music/track_1", "music/track_2",
                                         "music/track_3", "music/track_4"};
// By the current track: 1 leads to 3 and 3 back to 1, while 0, 2 and 4 repeat.
constexpr std::array kNextTrack{0, 3, 2, 1, 4};

// The loudest step, 5, gives 0.125.
float FullVolume() { return static_cast<float>(Game().MusicIndex) * 0.025f; }

}  // namespace

void SoundController::StartBGM(int mIndex, float mTime) {
  // A fade-out that is still running would stop the new track, and leave its scene silent.
  StopRoutine("StopBGMIE");
  // The cancelled routine can no longer clear this flag, and while it is set Update starts no
  // following track.
  isStoppingSource = false;

  // A looping source would not fall silent, and Update would have no end of track to act on.
  BGMSource.SetLoop(!InScene(GameController::EPISODE));
  BGMSource.volume.Set(0);
  VolumeChange(1, mTime);
  // With no hook lent, EpisodeTrack gives 0, and so the title track.
  PlayTrack(mIndex == kEpisodeTrack ? EpisodeTrack() : mIndex);
}

void SoundController::StopBGM(float t) {
  StopRoutine("StopBGMIE");
  StartRoutine("StopBGMIE", StopBGMIE(t));
}

void SoundController::VolumeChange() { BGMSource.volume.Set(FullVolume()); }

void SoundController::VolumeChange(float targetVolume, float time) {
  BGMSource.volume.To(FullVolume() * targetVolume, time);
}

void SoundController::Update() {
  if (isPlayingBGM && !isStoppingSource && !BGMSource.IsPlaying()) {
    PlayTrack(kNextTrack[indexOfBGM]);
  }
}

Routine SoundController::StopBGMIE(float t) {
  isPlayingBGM = false;
  isStoppingSource = true;
  BGMSource.volume.To(0, t, Ease::OutCubic);
  // The slight extra wait lets the fade finish before the source stops.
  co_await Seconds(t + 0.01f);
  BGMSource.Stop();
  VolumeChange();
  isStoppingSource = false;
}

void SoundController::PlayTrack(int index) {
  indexOfBGM = index;
  isPlayingBGM = true;
  BGMSource.Play(MusicClips[index]);
}

}  // namespace oska
