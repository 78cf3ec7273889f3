// The director of a scene for making trailers: two announcements on the letter board. The game
// itself never comes here; a build may choose it as its first scene.
#pragma once

#include "platform/scene/component.h"

namespace oska {

class PromotionSceneControl : public Component {
 public:
  using Component::Component;

  void Awake() override;
  void Start() override { StartRoutine("CreditsWrite", CreditsWrite()); }

 private:
  static Routine CreditsWrite();
};

}  // namespace oska
