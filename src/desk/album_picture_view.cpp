// The album's large picture: opening a slot or the reward card, and closing it again.
#include "core/save_control.h"
#include "core/touch_lock.h"
#include "desk/album_comp.h"
#include "episode/main_scene_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

struct Pace {
  float move;
  float fade;
  float wait;
};

// Each wait outlasts its own move and fade, 0.6 seconds against 0.5 and 2 against 1.5, so the view
// has settled before it takes input.
constexpr Pace kBrowsing{0.5f, 0.35f, 0.6f};
constexpr Pace kCeremony{1.5f, 1, 2};

}  // namespace

void AlbumComp::StartPictureView() {
  originalBigPos = BigPictureCG->node().position.Get();
  BigPictureCG->Hide();
  SetClosable(false);
  OnOffBlackBackground(false, 0);
}

// The view's buttons show only while they work.
void AlbumComp::SetClosable(bool isClosable) const {
  BigPictureCG->TakeInput(isClosable);
  X_Button_Mobile->active = isClosable;
  const bool offersEnding = isClosable && openPicNum == kLastPicture;
  EndingButtonCG_MOBILE->SetShown(offersEnding && Saved("CHAPTER_OPEN") == kAllFinished);
}

void AlbumComp::OnOffBlackBackground(bool onOff, float t) const {
  BackgroundBlack->catchesPointer = onOff;
  BackgroundBlack->Fade(onOff ? 1 : 0, t);
}

void AlbumComp::ClickButton(int n) {
  if (!AcceptClick()) return;
  Cursor().ChangeCursorStatus(CursorStatus::Idle);
  StartRoutine(DeleteButton(n));
  StartRoutine(OpenBigPictureIE(n));
}

Routine AlbumComp::OpenBigPictureIE(int n) {
  const TouchLock lock;
  const bool isCard = n == kRewardCard;
  if (isCard) HoldCursor();
  // For a card that carries picture 4, n is 0 and this is 4, so the paper and the slot refilled on
  // closing are the fourth's.
  openPicNum = isCard ? rewardNum : n;
  co_await DropPictureView(n);

  if (isCard) {
    co_await RevealReward();
    // Saved only once the picture is out, and before rewardNum is cleared below, as that is the
    // number saved.
    SaveControl::me->SetVars("CHAPTER_OPEN", rewardNum);
    if (rewardNum == kLastPicture) {
      StartRoutine(EndingIE());
      co_return;
    }
    // From here on OfferDownArrow may offer the way out.
    rewardNum = 0;
  }
  // In the album's own scene the picture stays.
  SetClosable(InScene(GameController::EPISODE));
  bigIsOn = true;
  Cursor().ShowIdleCursorAgain();
}

// The card's paper comes down blank.
Routine AlbumComp::DropPictureView(int n) {
  BackgroundBlack->catchesPointer = true;
  co_await Seconds(0.2f);
  OnOffBlackBackground(true, 0.5f);
  BaseImage_2->enabled = openPicNum == 2;
  BaseImage_3->enabled = openPicNum == 3;
  BaseImage_original->enabled = openPicNum != 2 && openPicNum != 3;
  // Starts at 1 since the card has no picture of its own. With n at 0 nothing matches, and the
  // paper stays blank for RevealReward to fill.
  for (int i = 1; i < kPictureSlotCount; ++i) BigPicImages[i]->Fade(i == n ? 1 : 0);

  const Pace pace = n != kRewardCard && InScene(GameController::EPISODE) ? kBrowsing : kCeremony;
  BigPictureCG->node().SetY(originalBigPos.y + 40);
  BigPictureCG->node().MoveY(originalBigPos.y, pace.move, Ease::OutBack);
  BigPictureCG->alpha.To(1, pace.fade);
  co_await Seconds(pace.wait);
}

Routine AlbumComp::RevealReward() {
  co_await Seconds(1);
  BigPicImages[rewardNum]->Fade(1, 2.5f);
  if (rewardNum != kLastPicture) ImpactSoundPlay(kRevealImpact);
  co_await Seconds(2.5f);
}

void AlbumComp::ClosePicture() {
  if (!bigIsOn || !AcceptClick()) return;
  // Cleared before the routine starts, so a second tap during the closing does nothing.
  bigIsOn = false;
  SetClosable(false);
  StartRoutine("ClosePictureIE", ClosePictureIE());
}

Routine AlbumComp::ClosePictureIE() {
  const TouchLock lock;
  BigPictureCG->node().MoveY(originalBigPos.y + 30, 0.5f, Ease::InBack);
  BigPictureCG->alpha.To(0, 0.5f);

  // The very first picture is talked over, in the dark that it leaves.
  const bool isFirst = MainSceneControl::me->CurrentEpisode == MainSceneControl::EPISODE_1 &&
                       !std::exchange(tutorialDone, true);
  // tutorialDone is touched only in EPISODE_1: the first closing there finds it false and makes
  // isFirst true, the second finds it true and takes this branch.
  if (!isFirst) {
    OnOffBlackBackground(false, 0.5f);
    co_await Seconds(0.4f);
  }
  // openPicNum and not the slot tapped: a card's picture lands in its own slot, and the card stays
  // away.
  StartRoutine(TurnOnButton(openPicNum));
  OfferDownArrow();
  if (!isFirst) co_return;
  co_await Seconds(0.5f);
  co_await TutorialComp::me->ShowTutorial6();
  Cursor().ShowIdleCursorAgain();
}

}  // namespace oska
