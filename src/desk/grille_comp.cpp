/*
 * Opens, turns, resizes and drags the card, and shows its subtitle while it lies close enough to a
 * spot on the memo. The count of turns drives the angle, the shadow's picture and the text.
 * Whether the memo is open, its size and its page come from ReceiptComp, so ReceiptComp::me must
 * be set before the card is opened or moved.
 */
#include "desk/grille_comp.h"

#include <fmt/core.h>

#include <utility>

#include "core/game_controller.h"
#include "desk/receipt_comp.h"

namespace oska {
namespace {

// The buttons and the subtitle keep their size, and move aside for the magnified card.
struct Arrangement {
  Vec2 closeButton;
  Vec2 rotateButton;
  Vec2 subtitle;
  Vec2 spotOnMemo;
  float tolerance;
};

const Arrangement& ArrangementFor(bool isMagnified) {
  static constexpr Arrangement kOriginal{{-27.5f, 52.5f}, {27.5f, 52.5f}, {0, -45.5f}, {0, -14}, 3};
  static constexpr Arrangement kBig{{-43.5f, 68.5f}, {43.5f, 68.5f}, {0, -66.5f}, {0, -19}, 5};
  return isMagnified ? kBig : kOriginal;
}

}  // namespace

void GrilleComp::Start() {
  DeskTool::Start();
  SubtitleCG->Hide();
  RotateRed->Fade(0);
}

Vec2 GrilleComp::ReadingSpot() const {
  return MemoTrans->position.Get() + ArrangementFor(isMagnified).spotOnMemo;
}

void GrilleComp::OpenGrille() {
  // A second call while the card is open does nothing, so it is not thrown back to its home.
  if (std::exchange(grilleIsOn, true)) return;
  ChangeSizeOfGrille(ReceiptComp::me->paperIsOn && ReceiptComp::me->isMagnified, false);
  Open();
  if (Prefs().GetInt("RotateRed") == 0) StartRoutine(RotateRedIE());
}

void GrilleComp::CloseGrilleClicked() {
  if (AcceptClick()) CloseGrille();
}

void GrilleComp::CloseGrille() {
  if (std::exchange(grilleIsOn, false)) StartRoutine("CloseGrilleIE", CloseGrilleIE());
}

Routine GrilleComp::CloseGrilleIE() {
  co_await RiseAway();
  HideSubtitle();
}

void GrilleComp::RorateButtonClicked() {
  if (isRotating || !AcceptClick()) return;
  ++rotated;
  StartRoutine(RotateGrilleIE());
}

Routine GrilleComp::RotateGrilleIE() {
  isRotating = true;
  // After five turns the angle is -450 degrees, while the status is 1.
  currentStatus = rotated % 4;
  grilleShadowImage->Fade(0.25f, 0.15f);
  // By the count of turns, so that the fourth goes on round, and does not unwind.
  GrilleImage->node().rotation.To(static_cast<float>(rotated) * -90, 0.3f, Ease::InOutBack);
  // Just longer than the fade, so the shadow changes its picture at its faintest.
  co_await Seconds(0.16f);
  grilleShadowImage->sprite = GrilleShadowSprites[currentStatus];
  grilleShadowImage->Fade(1, 0.15f);
  co_await Seconds(0.2f);
  isRotating = false;
  ChangeText();
}

// Once on each device, the rotate button blinks until the card has been turned right round.
Routine GrilleComp::RotateRedIE() {
  // Noted before the wait, so that a scene left early counts as well.
  Prefs().SetInt("RotateRed", 1);
  co_await Seconds(3);
  while (rotated <= 3) {
    RotateRed->Fade(1);
    co_await Seconds(0.35f);
    RotateRed->Fade(0);
    co_await Seconds(0.35f);
  }
}

void GrilleComp::MagnifyButtonClicked(bool b) {
  if (grilleIsOn && b != isMagnified) StartRoutine(ChangeSizeOfBigGrilleIE(b));
}

Routine GrilleComp::ChangeSizeOfBigGrilleIE(bool b) {
  MobileButtonsCG->Hide();
  // The reading spot shifts from 14 to 19 units below the memo's position, so SubTitleShowOrNot
  // must judge anew whether the card lies on it.
  HideSubtitle();
  ChangeSizeOfGrille(b, true);
  co_await Seconds(kResizeSeconds);
  MobileButtonsCG->Show();
}

void GrilleComp::ChangeSizeOfGrille(bool b, bool isAnimated) {
  isMagnified = b;
  Resize(GrilleImage->node(), b, isAnimated);
  Resize(grilleShadowImage->node(), b, isAnimated);
  const Arrangement& arrangement = ArrangementFor(b);
  CloseButtonTrans->position.Set(arrangement.closeButton);
  RotateButtonTrans->position.Set(arrangement.rotateButton);
  SubtitleCG->node().position.Set(arrangement.subtitle);
}

void GrilleComp::MoveGrilleBox(Vec2 mPos, bool mIsBegin) {
  Drag(mPos, mIsBegin);
  SubTitleShowOrNot();
}

void GrilleComp::SubTitleShowOrNot() {
  const float distance = Distance(node().position.Get(), ReadingSpot());
  // With the memo at (100, 50) and the card small, the spot is (100, 36): at (102, 38) the card is
  // 2.8 away, within 3; at (103, 38) it is 3.6 away and the subtitle goes.
  if (distance <= ArrangementFor(isMagnified).tolerance && ReceiptComp::me->paperIsOn) {
    ShowSubtitle();
  } else {
    HideSubtitle();
  }
}

void GrilleComp::ShowSubtitle() {
  const bool canRead =
      Game().Subtitle != 0 && ReceiptComp::me->HintPage == ReceiptComp::kGrillePage;
  // subtitleIsOn is set only if canRead holds, so a refused call leaves the next one free to show
  // it.
  if (canRead && !std::exchange(subtitleIsOn, true)) SubtitleCG->alpha.To(1, 0.25f);
  ChangeText();
}

void GrilleComp::HideSubtitle() {
  // Runs at each step of a drag away from the spot; only the first call after a showing starts the
  // fade.
  if (std::exchange(subtitleIsOn, false)) SubtitleCG->alpha.To(0, 0.25f);
}

void GrilleComp::ChangeText() {
  SubtitleText->SetText(Translate(fmt::format("Grille_{}", currentStatus)));
}

}  // namespace oska
