// The director of a scene that narrates the prologue's first pages, and then leads to the desk. The
// game itself never comes here; a build may choose it as its first scene.
#pragma once

#include "core/cursor_control.h"
#include "platform/widgets/image.h"

namespace oska {

class PrologueSceneControl : public Component,
                             public Singleton<PrologueSceneControl>,
                             public DialogueHoverHandlers {
 public:
  using Component::Component;

  Image* BlackCurtain = nullptr;

  void SkipButtonClicked();

  void Awake() override;
  void Start() override { StartRoutine(PlayScene()); }

 private:
  Routine PlayScene();
  Routine SkipSceneIE();
  Routine Leave(float seconds);

  HookLoan curtainLoan_;
};

}  // namespace oska
