// The director of the messenger's own scene: the opening conversation, which leads to the desk and
// can be skipped, or the one that ends the game.
#pragma once

#include "core/skippable_scene.h"

namespace oska {

class ChattingSceneControl : public SkippableScene, public Singleton<ChattingSceneControl> {
 public:
  using SkippableScene::SkippableScene;

  Node* BackButton_MOBILE = nullptr;  // skips

  void Awake() override;

 private:
  Routine PlayScene() override;
  Routine SkipSceneIE() override;
};

}  // namespace oska
