/*
 * Hands each drag on a desk part to the tool that owns it, chosen by the target given at
 * construction. Tools get the cursor's own position, not the handler's argument, and a flag that
 * marks the first call of a drag.
 */
#include "desk/inner_part_dragger.h"

#include "desk/album_comp.h"
#include "desk/grille_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"

namespace oska {

using enum InnerPartDragger::DraggingTarget;

void InnerPartDragger::Move(bool isBegin) const {
  const Vec2 mPos = Cursor().mousePos;
  switch (CurrentTarget) {
    case InnerPart: RulerControl::me->MoveInnerBox(mPos, isBegin); break;
    case WholePart: RulerControl::me->MoveRulerBox(mPos, isBegin); break;
    case Paper: ReceiptComp::me->MovePaper(mPos, isBegin); break;
    case Pad: OTPComp::me->MovePadBox(mPos, isBegin); break;
    case Grille: GrilleComp::me->MoveGrilleBox(mPos, isBegin); break;
    case PartOfPic: AlbumComp::me->MoveParts(PartNum, mPos, isBegin); break;
    case Subtitle: break;
  }
}

// The other targets need no closing step, so their drags end without a call.
void InnerPartDragger::OnEndDrag() {
  if (CurrentTarget == InnerPart) RulerControl::me->MovingInnerBoxEnded();
  if (CurrentTarget == PartOfPic) AlbumComp::me->MovingPartsEnded(PartNum);
}

}  // namespace oska
