/*
 * Plays the ending film on a fixed timetable, with the captions running in a routine of their own
 * beside it. The 73 seconds are counted here and not asked of the player, so a film of another
 * length needs new numbers.
 */
#include "frontend/video_scene_control.h"

#include "core/game_controller.h"
#include "core/settings.h"
#include "core/sound_controller.h"
#include "episode/subtitle_comp.h"

namespace oska {
namespace {

struct Caption {
  float at;  // seconds into the film
  int number;
};

constexpr std::array<Caption, 8> kCaptions{
    {{9, 1}, {12, 2}, {14, 3}, {21, 4}, {28, 5}, {29, 6}, {31, 7}, {32, 7}}};

}  // namespace

void VideoSceneControl::Awake() { Game().CurrentScene = GameController::VIDEO; }

Routine VideoSceneControl::PlayScene() {
  System().HideSystemPointer();
  SoundController::me->VolumeChange(0.25f, 2);
  co_await Seconds(0.5f);
  VP->Play(EndingVideo, FilmVolume());
  StartRoutine(SubtitleShow());
  BlackCurtain->Fade(0, 3);
  co_await Seconds(73);
  BlackCurtain->Fade(1, 3);
  co_await Seconds(1);
  SoundController::me->VolumeChange(1, 2);
  co_await Seconds(2);
  // Set before the change of scene, so that the credits can already find it.
  Game().IsEndingOn = true;
  GameController::SceneChange(GameController::CREDITS);
}

Routine VideoSceneControl::SubtitleShow() {
  const double start = Clock::Now();
  for (const Caption& caption : kCaptions) {
    // Waits are measured from the common start, so delays don't add up: if caption 1 came at 9.1
    // s, caption 2 waits 2.9 s and still comes at 12.
    co_await Seconds(static_cast<float>(start + caption.at - Clock::Now()));
    SubtitleComp::me->ShowSubtitle(caption.number);
  }
  co_await Seconds(1);
  SubtitleComp::me->CloseButtonClick();
}

}  // namespace oska
