/*
 * Turns presses into clicks and tints the button's node, at once when pressed and with a short
 * fade back to rest.
 */
#include "platform/widgets/button.h"

#include "platform/scene/node.h"

namespace oska {
namespace {

constexpr Color kPressed = kWhite.Shaded(0.7f);
constexpr Color kDisabled = kWhite.Shaded(0.75f).WithAlpha(0.4f);

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowRestingLook();
}

void Button::OnPress(Vec2 /*pointer*/) {
  if (!interactable_) return;
  node().tint.Set(kPressed);
  if (clicksOnPress) onClick_();
}

void Button::OnRelease(bool isClick) {
  // Comes before any test, so the tint also recovers when the release is no click.
  ShowRestingLook();
  if (isClick && interactable_ && !clicksOnPress) onClick_();
}

void Button::ShowRestingLook() {
  node().tint.To(interactable_ ? kWhite : kDisabled, 0.12f, Ease::Linear);
}

}  // namespace oska
