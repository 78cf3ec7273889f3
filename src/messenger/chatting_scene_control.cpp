/*
 * Plays one conversation from start to finish, chosen by IsEndingOn, then fades the music and
 * leaves for the next scene. A skip hushes the messenger first and goes to the desk.
 */
#include "messenger/chatting_scene_control.h"

#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "messenger/chatting_canvas_control.h"

namespace oska {

void ChattingSceneControl::Awake() {
  Game().CurrentScene = GameController::CHATTING;
  // The ending cannot be skipped with this button.
  BackButton_MOBILE->active = !Game().IsEndingOn;
}

Routine ChattingSceneControl::PlayScene() {
  System().HideSystemPointer();
  BlackCurtain->Fade(0, 2);
  // Half a second longer than the curtain's fade.
  co_await Seconds(2.5f);
  if (Game().IsEndingOn) {
    co_await ChattingCanvasControl::me->EndingAniIE();
    SoundController::me->StopBGM(10);
    co_await Leave(7, GameController::LOGO);
  } else {
    Cursor().ShowDialogueCursorAgain();
    co_await ChattingCanvasControl::me->ChattingAniIE();
    SoundController::me->StopBGM(5);
    co_await Leave(2, GameController::EPISODE);
  }
}

Routine ChattingSceneControl::SkipSceneIE() {
  ChattingCanvasControl::me->Hush();
  co_await Leave(2, GameController::EPISODE);
}

}  // namespace oska
