// The album's two endings. At the desk, the tower puts itself together over the last picture. After
// the credits, a line is drawn round all the pictures, and the tower fades from the ninth.
#include "core/touch_lock.h"
#include "desk/album_comp.h"

namespace oska {
namespace {

// Where each piece of the tower starts, from its home.
constexpr std::array<Vec2, 9> kFatherOffsets{
    {{10, 5}, {5, 10}, {-10, 10}, {-10, -5}, {0, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}}};

constexpr std::array<Vec2, 5> linePos{{{0, 0}, {346, 0}, {346, -100}, {0, -100}, {0, 0}}};

// The slots light up as the line passes them.
struct Beat {
  int slot;
  float wait;
};
constexpr std::array<Beat, 10> kHighlightRun{{
    {1, 0.8f},
    {kMendedTwo, 0.9f},
    {kLastPicture, 0.9f},
    {kMendedThree, 1},
    {4, 1.1f},
    {5, 1},
    {6, 1.1f},
    {7, 1},
    {8, 1},
    {9, 1},
}};

}  // namespace

void AlbumComp::StartEndings() {
  RemoveFatherImage->Fade(0);
  if (InScene(GameController::EPISODE)) BlackColor->Fade(0);
  for (std::size_t i = 0; i < Fathers.size(); ++i) {
    Tweened<Vec2>& position = Fathers[i]->node().position;
    fathers_originalPos[i] = position.Get();
    position.Set(position.Get() + kFatherOffsets[i]);
    Fathers[i]->Fade(0);
  }
}

void AlbumComp::EndingButtonClicked() {
  if (!AcceptClick()) return;
  HoldCursor();
  SetClosable(false);
  StartRoutine(EndingIE());
}

Routine AlbumComp::EndingIE() {
  const TouchLock lock;
  for (std::size_t i = 0; i < Fathers.size(); ++i) {
    Fathers[i]->Fade(1, 0.3f);
    Fathers[i]->node().position.To(fathers_originalPos[i], 0.5f, Ease::OutBack);
    co_await Seconds(i == 3 ? 0.75f : 0.25f);
  }
  co_await Seconds(2);
  co_await LeaveAtTap(GameController::VIDEO);
}

Routine AlbumComp::EndingIEOld() {
  co_await FrameTheAlbum();
  Cursor().ShowIdleCursorAgain();
  co_await Until([this] { return bigIsOn; });

  const TouchLock lock;
  HoldCursor();
  co_await Seconds(1);
  ImpactSoundPlay(kRevealImpact);
  co_await Seconds(1);
  RemoveFatherImage->Fade(1, 3);
  co_await Seconds(3);
  co_await LeaveAtTap(GameController::CHATTING);
}

// Leaves only the ninth picture lit, and only that one to be tapped.
Routine AlbumComp::FrameTheAlbum() {
  const TouchLock lock;
  HoldCursor();
  co_await Seconds(0.5f);
  StartRoutine(LineComp->DrawLine(std::vector(linePos.begin(), linePos.end()), 90));
  for (const Beat& beat : kHighlightRun) {
    Highlights[beat.slot]->Fade(1);
    ImpactSoundPlay(kCardImpact);
    co_await Seconds(beat.wait);
  }
  ImpactSoundPlay(kLineImpact);
  LineComp->ChangeLineColor(Color::Rgb(0xff4545), 0.5f);
  co_await Seconds(1.5f);

  LineComp->ChangeLineAlpha(0.5f, 0.5f);
  for (int n = 0; n < kPictureSlotCount; ++n) {
    if (n == kHighlightRun.back().slot) continue;
    Highlights[n]->Fade(0, 0.5f);
    ButtonCGs[n]->TakeInput(false);
  }
  co_await Seconds(1);
}

Routine AlbumComp::LeaveAtTap(int nextScene) {
  Cursor().ShowDialogueCursorAgain();
  isInteractable = true;
  co_await Until([this] { return isNextButtonClicked; });
  isInteractable = false;
  HoldCursor();
  BlackColor->Fade(1, 3);
  co_await Seconds(3.5f);
  Game().IsEndingOn = true;
  GameController::SceneChange(nextScene);
}

}  // namespace oska
