// Marks a refused tap with an X where the finger came down.
#pragma once

#include "platform/widgets/image.h"

namespace oska {

class MobileIndicatorComp : public Component, public Singleton<MobileIndicatorComp> {
 public:
  using Component::Component;

  Image* X_Mark = nullptr;

  void ShowX_Mark();

  void Start() override { X_Mark->enabled = false; }

 private:
  Routine NoClickShow();
};

}  // namespace oska
