// The row of dots under the board: one for each page of the chapter, coloured where a page is
// secret or holds a hint. A tap goes to that page.
#pragma once

#include <vector>

#include "core/cursor_control.h"
#include "platform/widgets/image.h"

namespace oska {

class WheelControl;

class PageDotsComp : public Component, public Singleton<PageDotsComp>, public HoverHandlers {
 public:
  using Component::Component;

  struct Dot {
    Node* button = nullptr;
    Image* image = nullptr;
  };

  std::vector<Dot> Dots;  // from page 1 on, evenly spaced; the row keeps itself centred
  const Sprite* IdleSprite = nullptr;
  const Sprite* HighlightSprite = nullptr;
  WheelControl* PageWheel = nullptr;

  void ResetAllDots();
  void PageButtonClick(int i);

  void Start() override { ResetAllDots(); }
};

}  // namespace oska
