// The director of the messenger's own scene: the opening conversation, which leads to the desk and
// can be skipped, or the one that ends the game.
#pragma once

#include "core/cursor_control.h"
#include "platform/widgets/image.h"

namespace oska {

class ChattingSceneControl : public Component,
                             public Singleton<ChattingSceneControl>,
                             public DialogueHoverHandlers {
 public:
  using Component::Component;

  Image* BlackCurtain = nullptr;
  Node* BackButton_MOBILE = nullptr;  // skips

  void SkipButtonClicked();

  void Awake() override;
  void Start() override { StartRoutine(PlayScene()); }

 private:
  Routine PlayScene();
  Routine SkipSceneIE();
  Routine Leave(float seconds);
};

}  // namespace oska
