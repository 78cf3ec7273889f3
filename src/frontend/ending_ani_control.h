// The director of the album's own scene: it lifts the black, and hands over to the album's ending.
#pragma once

#include "platform/scene/component.h"

namespace oska {

class EndingAniControl : public Component {
 public:
  using Component::Component;

  void Awake() override;
  void Start() override { StartRoutine(OpenScene()); }

 private:
  Routine OpenScene();
};

}  // namespace oska
