/*
 * Slides the plus button in and out, and folds its link open and shut. Fold plays both directions,
 * and isMoving turns away further clicks until it ends. Start has to come first, as it records the
 * rest positions that the slides are computed from.
 */
#include "frontend/more_button_comp.h"

#include "core/touch_lock.h"

namespace oska {
namespace {

constexpr float kSlide = 20;
constexpr float kDrop = 10;

}  // namespace

void MoreButtonComp::Start() {
  originalPos = node().position.Get();
  originalSubButton2Pos = SubButton2CG->node().position.Get();
  ButtonCG.Hide();
  CloseButtonGO->active = false;
  // Starts 10 off its rest, just where a closing leaves it, so the first unfolding moves like the
  // later ones.
  SubButton2CG->node().SetY(originalSubButton2Pos.y + kDrop);
  SubButton2CG->Hide();
}

void MoreButtonComp::ShowMoreButton() {
  node().SetX(originalPos.x - kSlide);
  node().MoveX(originalPos.x, 0.35f, Ease::OutBack);
  ButtonCG.alpha.To(1, 0.35f);
  ButtonCG.TakeInput(true);
}

void MoreButtonComp::HideMoreButton() {
  node().MoveX(originalPos.x - kSlide, 0.5f, Ease::OutBack);
  ButtonCG.alpha.To(0, 0.25f);
  ButtonCG.TakeInput(false);
}

void MoreButtonComp::PlusButtonClicked() {
  Cursor().ButtonSoundPlay();
  if (!isSubOpened && !isMoving) StartRoutine(PlusButtonAni());
}

void MoreButtonComp::CloseButtonClicked() {
  Cursor().ButtonSoundPlay();
  if (isSubOpened && !isMoving) StartRoutine(CloseButtonAni());
}

void MoreButtonComp::LinkButtonClicked() {
  Cursor().ButtonSoundPlay();
  if (!isLinkOn) StartRoutine(LinkIE());
}

// Turned by 135 degrees, each icon looks like the other, and they change places unseen.
Routine MoreButtonComp::Fold(bool opens) {
  const TouchLock lock;
  Node& icon = opens ? *PlusButtonGO : *CloseButtonGO;
  isMoving = true;
  // Changes as the move begins, so only together with a false isMoving does it mean that the link
  // is fully open.
  isSubOpened = opens;
  SubButton2CG->TakeInput(false);
  SubButton2CG->node().MoveY(originalSubButton2Pos.y + (opens ? 0 : kDrop), 0.35f, Ease::OutBack);
  SubButton2CG->alpha.To(opens ? 1 : 0, 0.25f);
  icon.rotation.To(opens ? -135 : 135, 0.33f, Ease::InOutBack);
  co_await Seconds(0.35f);
  // The 0.33 s turn is over by now; the icon goes back to 0 for its next use, in the same step as
  // the swap.
  icon.rotation.Set(0);
  PlusButtonGO->active = !opens;
  CloseButtonGO->active = opens;
  SubButton2CG->TakeInput(opens);
  isMoving = false;
}

// A nervous finger opens one page, not three.
Routine MoreButtonComp::LinkIE() {
  isLinkOn = true;
  OpenLink(InviteAddress);
  co_await Seconds(0.5f);
  isLinkOn = false;
}

}  // namespace oska
