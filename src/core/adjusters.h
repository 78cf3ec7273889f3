// Small components that adjust one picture or layout to the platform or the language.
#pragma once

#include <vector>

#include "platform/widgets/image.h"
#include "platform/widgets/vertical_layout.h"

namespace oska {

// Gives the image on its own node the picture made for touch screens.
class MobileButtonComp : public Component {
 public:
  using Component::Component;

  const Sprite* AndroidSprite = nullptr;

  void Awake() override;
};

class SpriteLocalize : public Component {
 public:
  using Component::Component;

  Image* TargetImage = nullptr;
  const Sprite* IdleSprite = nullptr;
  const Sprite* ChineseSprite = nullptr;

  void ChangeSprite();

  void Start() override { ChangeSprite(); }
};

// English runs longer than the other languages, and gets more room on the cipher help page.
class TutorialSizeChange_M : public Component {
 public:
  using Component::Component;

  std::vector<LayoutElement*> layoutElements;

  void Start() override;
};

}  // namespace oska
