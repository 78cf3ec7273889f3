/*
 * Samples the touch stack once a frame, tells the Curtain hook whether input is locked, and then
 * lets the back key act on that fresh value. UpTouchStack and DownTouchStack must be paired, since
 * any count but zero locks input.
 */
#include "core/game_controller.h"

#include <array>
#include <utility>

#include "platform/base/log.h"

namespace oska {
namespace {

// By CURRENTSCENE. Nothing in the game leads to the promotion scene.
constexpr std::array kSceneNames{"Language", "Logo",     "Menu",        "Episode", "Credits",
                                 "Prologue", "Chatting", "EndingAlbum", "Video"};

}  // namespace

void GameController::SceneChange(int mNextScene) {
  // There are nine names, so 0 to 8 load a scene, and PROMOTION, which is 9, is ignored.
  if (mNextScene < 0 || std::cmp_greater_equal(mNextScene, kSceneNames.size())) return;
  LoadScene(kSceneNames[mNextScene]);
}

void GameController::QuitTheGame() { QuitApplication(); }

void GameController::UpTouchStack() { Log("Touch stack added. Current Stack is {}", ++TouchStack); }

void GameController::DownTouchStack() {
  Log("Touch stack lowered. Current Stack is {}", --TouchStack);
}

void GameController::Start() {
  System().SetTargetFrameRate(60);
  if (IsForDev) return;
  Prefs().SetFloat("TestVersion", GameVersion);
  Prefs().Save();
}

void GameController::Update() {
  IsTouchAvailable = TouchStack == 0;
  Curtain(!IsTouchAvailable);
  if (PlayerInput().EscapeWentDown()) BackKey();
}

}  // namespace oska
