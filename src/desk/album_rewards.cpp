// What the album gives for a finished episode: a card to open; after the prologue only its empty
// slots; and after the last episode two loose pieces, which must be fitted before the card comes.
#include "core/save_control.h"
#include "core/sound_controller.h"
#include "core/touch_lock.h"
#include "desk/album_comp.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

constexpr float kFitTolerance = 3;

// Piece 12 fits slot 2, and piece 13 slot 3.
int SlotOfPiece(int num) { return num - 10; }

// Nothing would bring back a piece that was let go of beyond the edge of the screen.
Vec2 InReach(Vec2 place) {
  constexpr Rect kRoom = kCanvas.Grown(-30);
  return {std::clamp(place.x, kRoom.min.x, kRoom.max.x),
          std::clamp(place.y, kRoom.min.y, kRoom.max.y)};
}

}  // namespace

Routine AlbumComp::RewardAniStartIE(int n) {
  rewardNum = n;
  SoundController::me->StopBGM(5);
  co_await DealCard(0);
}

Routine AlbumComp::DealCard(float fromHeight) {
  const TouchLock lock;
  co_await Seconds(2);
  Group& card = *ButtonCGs[kRewardCard];
  const Vec2 place = ButtonCGs[rewardNum]->node().position.Get();
  ImpactSoundPlay(kCardImpact);
  card.node().position.Set(place + Vec2{0, fromHeight});
  card.node().MoveY(place.y, 1.5f, Ease::OutBack);
  card.alpha.To(1, 2);
  ButtonTexts[rewardNum]->Fade(1, 2);
  co_await Seconds(2.1f);
  card.TakeInput(true);
}

Routine AlbumComp::RewardAniPrologueIE() {
  const TouchLock lock;
  SoundController::me->StopBGM(5);
  co_await Seconds(3);
  FadeLabels(1, 0);
  ImpactSoundPlay(kCardImpact);
  co_await Seconds(2);
  FadeLabels(kEmptyNumberAlpha, 2);
  co_await Seconds(2);
  co_await TutorialComp::me->ShowTutorial5();
  SaveControl::me->SetVars("CHAPTER_OPEN", 0);
  SaveControl::me->SetVars("TUTORIAL_DONE", 1);
  OfferDownArrow();
}

// That there is a tenth picture stays a secret.
void AlbumComp::FadeLabels(float alpha, float seconds) const {
  for (int n = 0; n < kPictureSlotCount; ++n) {
    if (n != kLastPicture) ButtonTexts[n]->Fade(alpha, seconds);
  }
}

void AlbumComp::ShowParts() {
  rewardNum = kLastPicture;
  TwoPartCG->Show();
  ThreePartCG->Show();
}

// Null for any other number, and for a piece that has been fitted.
Group* AlbumComp::Piece(int num) const {
  if (num != 12 && num != 13) return nullptr;
  Group* piece = num == 12 ? TwoPartCG : ThreePartCG;
  return piece->node().active ? piece : nullptr;
}

void AlbumComp::MoveParts(int num, Vec2 mPos, bool mIsBegin) {
  const Group* piece = Piece(num);
  if (!piece) return;
  piece->node().position.Set(InReach(pieceGrip_.Follow(piece->node(), mPos, mIsBegin)));
  piece->node().BringToFront();
}

void AlbumComp::MovingPartsEnded(int num) {
  const Group* piece = Piece(num);
  if (!piece) return;
  const Vec2 place = ButtonCGs[SlotOfPiece(num)]->node().position.Get();
  if (Distance(piece->node().position.Get(), place) > kFitTolerance) return;
  piece->node().active = false;
  StartRoutine(PicButtonCompleteIE(SlotOfPiece(num)));
}

Routine AlbumComp::PicButtonCompleteIE(int num) {
  const TouchLock lock;
  const int mended = num == 2 ? kMendedTwo : kMendedThree;
  ImpactSoundPlay(kCardImpact);
  ButtonCGs[num]->Hide();
  ButtonCGs[mended]->Show();
  Highlights[mended]->Fade(1);

  Node& picture = ButtonCGs[mended]->node();
  const float x = picture.x();
  const float shake = num == 2 ? -2 : 2;
  picture.SetX(x + shake);
  co_await Seconds(0.1f);
  picture.SetX(x - shake);
  co_await Seconds(0.1f);
  picture.SetX(x);
  co_await Seconds(0.5f);
  Highlights[mended]->Fade(0, 0.25f);
  // Counted as each shake ends, so that two that overlap bring one card.
  if (++piecesFitted_ == 2) StartRoutine(LastRewardAniIE());
}

Routine AlbumComp::LastRewardAniIE() {
  HoldCursor();
  co_await DealCard(50);
  Cursor().ShowIdleCursorAgain();
}

}  // namespace oska
