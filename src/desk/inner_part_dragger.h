// Sits on each part of the desk that can be dragged, and passes the drag on to the part's tool.
#pragma once

#include <cstdint>

#include "platform/input/pointer_handlers.h"

namespace oska {

class InnerPartDragger : public DragHandler {
 public:
  enum class DraggingTarget : std::uint8_t {
    InnerPart,  // the ruler's strip
    WholePart,  // the whole ruler
    Paper,
    Pad,
    Subtitle,  // does not move
    Grille,
    PartOfPic,  // the album's loose piece `PartNum`
  };

  InnerPartDragger(Node& node, DraggingTarget target, int partNum = 0)
      : DragHandler(node), CurrentTarget(target), PartNum(partNum) {}

  void OnBeginDrag(Vec2 /*pointer*/) override { Move(true); }
  void OnDrag(Vec2 /*pointer*/) override { Move(false); }
  void OnEndDrag() override;

 private:
  void Move(bool isBegin) const;

  DraggingTarget CurrentTarget;
  int PartNum;
};

}  // namespace oska
