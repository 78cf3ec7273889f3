/*
 * Fills the album's slots from the episode number, takes the view up to the album and back, and
 * offers the arrow that leads out of it. A picture lifted out by DeleteButton stays out while the
 * large view shows it, and TurnOnButton drops it back as that view closes. The slot moves and
 * camera trips each hold their own TouchLock, so they may overlap.
 */
#include "desk/album_comp.h"

#include "core/settings.h"
#include "core/touch_lock.h"
#include "desk/camera_comp.h"
#include "desk/lid_comp.h"
#include "episode/main_scene_control.h"

namespace oska {
namespace {

// Indexed by Impact, so the order must match that enum: card, reveal, line.
constexpr std::array<Clip, 3> ImpactSounds{"sounds/album_card", "sounds/album_reveal",
                                           "sounds/album_line"};
constexpr Vec2 kHop{0, 8};
constexpr float kArrowAlpha = 0.7f;

void ShowHover(bool isOver) {
  Cursor().ChangeCursorStatus(isOver ? CursorStatus::Clickable : CursorStatus::Idle);
}

}  // namespace

void AlbumComp::Start() {
  StartSlots();
  StartPictureView();
  StartEndings();
  originalArrowPos = DownArrowImage->node().position.Get();
  DownArrowImage->catchesPointer = false;
  DownArrowImage->Fade(0);
  TwoPartCG->Hide();
  ThreePartCG->Hide();
}

void AlbumComp::Update() {
  // PollRelease is true for one frame only, so the release is kept for a routine that waits on it.
  if (PollRelease()) isNextButtonClicked = true;
  NumbersCG->alpha.Set(1 - BigPictureCG->alpha.Get());
}

void AlbumComp::StartSlots() {
  // The album's own scene comes after the last episode, and has no desk to ask.
  const bool isAtDesk = InScene(GameController::EPISODE);
  const int episode = isAtDesk ? MainSceneControl::me->CurrentEpisode : MainSceneControl::ENDING;
  const bool isFinished = episode == MainSceneControl::ENDING;

  for (int n = 0; n < kPictureSlotCount; ++n) {
    const bool isUnheardOf =
        episode == MainSceneControl::PROLOGUE || (n == kLastPicture && !isFinished);
    ButtonCGs[n]->Hide();
    Highlights[n]->Fade(0);
    ButtonTexts[n]->Fade(isUnheardOf ? 0 : kEmptyNumberAlpha);
  }
  // In the album's own scene the first two logs' pictures are gone for good: their numbers stay
  // faint under those of the mended pictures that take their place.
  const auto isGone = [isAtDesk](int n) { return !isAtDesk && (n == 2 || n == 3); };
  // With the episode at 4, slots 1 to 3 show at full strength and 4 to 9 keep a number at 0.1.
  // Slot 0 is left out, as the reward card stays hidden until it is dealt.
  for (int n = 1; n < episode; ++n) {
    if (!isGone(n)) ShowSlot(n);
  }
  if (!isFinished) return;

  // There they are lit; at the desk they keep their numbers as they were.
  const auto replace = [this, isAtDesk](int old, int successor) {
    ButtonCGs[old]->Hide();
    if (isAtDesk) {
      ButtonCGs[successor]->Show();
    } else {
      ShowSlot(successor);
    }
  };
  replace(2, kMendedTwo);
  replace(3, kMendedThree);
  // The album's own scene still needs slot 9: its run of highlights ends there, and the tower
  // fades from that picture.
  if (isAtDesk) replace(9, kBareRock);
}

void AlbumComp::ShowSlot(int n) const {
  ButtonCGs[n]->Show();
  ButtonTexts[n]->Fade(1);
}

// The picture lifts out of its slot.
Routine AlbumComp::DeleteButton(int n) {
  const TouchLock lock;
  Group& slot = *ButtonCGs[n];
  // Where the slot is bound for, not where it stands, so that a drop still under way does not
  // become its home.
  const Vec2 place = slot.node().position.Target();
  slot.TakeInput(false);
  slot.alpha.To(0, 0.15f);
  slot.node().position.To(place + kHop, 0.25f, Ease::OutBounce);
  Highlights[n]->Fade(0, 0.15f);
  // A card for picture 4 dims number 4, as it lies over that slot. rewardNum must not be cleared
  // before this.
  ButtonTexts[n == kRewardCard ? rewardNum : n]->Fade(0.5f, 0.15f);
  co_await Seconds(0.3f);
  // Back home while invisible, so that TurnOnButton reads the right place. The large view needs at
  // least 0.8 seconds to open, well beyond these 0.3.
  slot.node().position.Set(place);
}

Routine AlbumComp::TurnOnButton(int n) {
  const TouchLock lock;
  Group& slot = *ButtonCGs[n];
  const Vec2 place = slot.node().position.Target();
  ButtonTexts[n]->Fade(1);
  slot.alpha.To(1, 0.35f);
  slot.node().position.Set(place + kHop);
  slot.node().position.To(place, 0.35f, Ease::OutBounce);
  co_await Seconds(0.4f);
  slot.TakeInput(true);
}

void AlbumComp::HoverSlot(int n, bool isOver) const {
  if (!Game().IsTouchAvailable) return;
  ShowHover(isOver);
  Highlights[n]->Fade(isOver ? 1 : 0, 0.25f);
}

Routine AlbumComp::OpenAlbumIE() {
  const TouchLock lock;
  IsAlbumOn = true;
  HoldCursor();
  TopItemComp::me->DeleteToolButtons(true);
  LidComp::me->DeleteTopLid();
  OnOffBlackBackground(false, 0);
  co_await CameraComp::me->MoveUpCamera();
  OfferDownArrow();
  Cursor().ShowIdleCursorAgain();
}

Routine AlbumComp::CloseAlbumIE() {
  const TouchLock lock;
  HoldCursor();
  co_await CameraComp::me->MoveDownCamera();
  co_await TopItemComp::me->ResetAllItemsIE();
  LidComp::me->ActivateTopLid();
  IsAlbumOn = false;
  Cursor().ShowIdleCursorAgain();
}

// Not while a reward is still to be taken.
void AlbumComp::OfferDownArrow() {
  // catchesPointer is set from the first step of MoveDownArrow, so closing one picture after
  // another does not start the arrow anew.
  if (DownArrowImage->catchesPointer || rewardNum != 0) return;
  StartRoutine("MoveDownArrow", MoveDownArrow());
}

// Bobs until DeleteDownArrow stops it by name; both heights come from the stored home, so the
// arrow does not drift.
Routine AlbumComp::MoveDownArrow() {
  DownArrowImage->catchesPointer = true;
  DownArrowImage->Fade(kArrowAlpha, 0.5f);
  co_await Seconds(0.3f);
  while (true) {
    DownArrowImage->node().SetY(originalArrowPos.y - 1);
    co_await Seconds(0.25f);
    DownArrowImage->node().SetY(originalArrowPos.y);
    co_await Seconds(0.5f);
  }
}

void AlbumComp::DeleteDownArrow() {
  StopRoutine("MoveDownArrow");
  DownArrowImage->catchesPointer = false;
  DownArrowImage->Fade(0, 0.5f);
  DownArrowImage->node().position.Set(originalArrowPos);
}

void AlbumComp::ClickDownArrow() {
  if (!AcceptClick()) return;
  DeleteDownArrow();
  // A solved episode leads on to the next chapter, not back down to the desk.
  if (MainSceneControl::me->IsSolved) {
    OnOffBlackBackground(true, 0.5f);
    MainSceneControl::me->NextChapter();
  } else {
    CloseAlbumClicked();
  }
}

void AlbumComp::HoverArrow(bool isOver) const {
  if (!Game().IsTouchAvailable) return;
  ShowHover(isOver);
  DownArrowImage->Fade(isOver ? 1 : kArrowAlpha);
}

void AlbumComp::ImpactSoundPlay(Impact i) {
  BoxAudioSource.PlayOnce(ImpactSounds[i], EffectVolume(0.1f));
}

}  // namespace oska
