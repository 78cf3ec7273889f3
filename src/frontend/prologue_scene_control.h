// The director of a scene that narrates the prologue's first pages, and then leads to the desk. The
// game itself never comes here; a build may choose it as its first scene.
#pragma once

#include "core/skippable_scene.h"

namespace oska {

class PrologueSceneControl : public SkippableScene, public Singleton<PrologueSceneControl> {
 public:
  using SkippableScene::SkippableScene;

  void Awake() override;

 private:
  Routine PlayScene() override;
  Routine SkipSceneIE() override;

  HookLoan curtainLoan_;
};

}  // namespace oska
