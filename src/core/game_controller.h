// The game's global record: the player's settings, the build's switches, the scene in progress and
// the one input lock, the touch stack.
#pragma once

#include "core/hook.h"
#include "core/persistent.h"

namespace oska {

class GameController : public Persistent<GameController> {
 public:
  using Persistent::Persistent;

  enum CURRENTSCENE : int {
    LANGUAGE,
    LOGO,
    TITLE,
    EPISODE,
    CREDITS,
    PROLOGUE,
    CHATTING,
    ENDING,
    VIDEO,
    PROMOTION,
  };

  float GameVersion = 0;
  bool IsForDev = false;
  int SolvedEpisode = 0;  // in a developer's build, stands in for the saved progress

  // As stored, and so not always within their ranges.
  int LanguageIndex = 0;
  int MusicIndex = 0;
  int SFXIndex = 0;
  int ResolutionIndex = 0;
  int Subtitle = 0;

  static constexpr float TextSpeed_Eng = 0.01f;
  static constexpr float TextSpeed_Kor = 0.02f;
  static constexpr float TextDelay_Eng = 0.03f;
  static constexpr float TextDelay_Kor = 0.08f;
  static constexpr float Volume_Button = 20;

  CURRENTSCENE CurrentScene = LANGUAGE;
  // The lock as it stood at the start of the frame: a handler may raise it and still call another.
  bool IsTouchAvailable = false;
  int TouchStack = 0;
  bool IsEndingOn = false;
  bool IsFromCredits = false;

  Hook<void(bool isLocked)> Curtain;
  Hook<void()> BackKey;

  static void SceneChange(int mNextScene);
  static void QuitTheGame();

  // Sequences do not call these, but hold a TouchLock.
  void UpTouchStack();
  void DownTouchStack();

  void Start() override;
  void Update() override;
};

inline GameController& Game() { return *GameController::me; }
inline bool InScene(GameController::CURRENTSCENE scene) { return Game().CurrentScene == scene; }

}  // namespace oska
