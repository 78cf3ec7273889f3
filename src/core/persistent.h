// A service that outlives its scene. The first scene brings one each time it is loaded; every copy
// but the first destroys itself, and leaves `me` as it was.
#pragma once

#include "platform/scene/node.h"
#include "platform/services.h"

namespace oska {

template <class Self>
class Persistent : public Component, public Singleton<Self> {
 public:
  using Component::Component;

  void Awake() final {
    if (Singleton<Self>::me == this) {
      KeepAcrossScenes(node());
    } else {
      node().Destroy();
    }
  }
};

}  // namespace oska
