/*
 * Scrolls the world layers against the camera: with the camera at 81.98, they sit at -274 canvas
 * units.
 */
#include "desk/camera_comp.h"

#include "core/touch_lock.h"

namespace oska {

void CameraComp::Update() {
  for (Node* layer : WorldLayers) layer->SetY(-node().y() * kCanvasUnitsPerWorldUnit);
}

Routine CameraComp::PanTo(float y) {
  const TouchLock lock;
  node().MoveY(y, 1, Ease::InExpo);
  co_await Seconds(1.5f);
}

}  // namespace oska
