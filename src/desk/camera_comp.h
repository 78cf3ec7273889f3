// Pans the view between the desk and the album that hangs above it.
#pragma once

#include <vector>

#include "core/world_units.h"
#include "platform/scene/node.h"

namespace oska {

// Its own node is the camera, and moves in world units.
class CameraComp : public Component, public Singleton<CameraComp> {
 public:
  using Component::Component;

  // What the camera looks at. Whatever is not under these stays on the screen.
  std::vector<Node*> WorldLayers;

  Routine MoveUpCamera() { return PanTo(targetY); }
  Routine MoveDownCamera() { return PanTo(originalY); }

  void Start() override { originalY = node().y(); }
  void Update() override;

 private:
  Routine PanTo(float y);

  static constexpr float targetY = kAlbumWorldHeight;
  float originalY = 0;
};

}  // namespace oska
