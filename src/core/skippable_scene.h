// The director of a scene that plays out behind a curtain, and has a button to cut it short.
#pragma once

#include "core/cursor_control.h"
#include "core/game_controller.h"
#include "platform/widgets/image.h"

namespace oska {

class SkippableScene : public Component, public DialogueHoverHandlers {
 public:
  using Component::Component;

  Image* BlackCurtain = nullptr;

  void SkipButtonClicked();

  void Start() override { StartRoutine(PlayScene()); }

 protected:
  // Closes the curtain over `seconds`, and then changes scene.
  Routine Leave(float seconds, GameController::CURRENTSCENE next);

 private:
  virtual Routine PlayScene() = 0;
  // Takes the place of PlayScene, wherever that has got to.
  virtual Routine SkipSceneIE() = 0;
};

}  // namespace oska
