// The course of an episode: the title card, solving, the last page, the reward, and the next one.
#include "core/cursor_control.h"
#include "core/save_control.h"
#include "core/sound_controller.h"
#include "core/touch_lock.h"
#include "desk/album_comp.h"
#include "desk/camera_comp.h"
#include "desk/lid_comp.h"
#include "desk/receipt_comp.h"
#include "desk/top_item_comp.h"
#include "episode/alphabets_control.h"
#include "episode/correct_answer_comp.h"
#include "episode/flap_sound_comp.h"
#include "episode/front_text_control.h"
#include "episode/main_scene_control.h"
#include "episode/page_dots_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/subtitle_comp.h"
#include "episode/wheel_control.h"

namespace oska {
namespace {

// Twenty-seven blanks put SOLVED in the middle of the short board's third row, on cards 27 to 32
// counted from 0.
constexpr std::string_view kSolvedGrid = "//// //// //// //// //// //// /// &SOLVED& ///";
// Sixty blanks fill the short board exactly; one more would switch to the long one.
constexpr std::string_view kBlankBoard =
    "//// //// //// //// //// //// //// //// //// //// //// //// //// //// ////";

void StartEpisodeMusic() { SoundController::me->StartBGM(SoundController::kEpisodeTrack, 0); }

}  // namespace

// A loaded chapter is set up while the screen is black, and the board gets its page only after the
// title routine has ended.
Routine MainSceneControl::OpenScene() {
  BackBlackImage->Fade(1);
  co_await Seconds(0.5f);
  if (CurrentEpisode != PROLOGUE && CurrentEpisode != ENDING) ReadyForLoadedChapter();
  BackBlackImage->Fade(0, 1);
  co_await Seconds(1.5f);
  if (CurrentEpisode == PROLOGUE) PlugDraggingComp::me->LockUnplugButton(true);

  FrontTextControl& overlay = *FrontTextControl::me;
  Routine card = CurrentEpisode == ENDING ? overlay.NoTitleAfterEnding() : overlay.EP2Write();
  co_await card;
  AlphabetsControl::me->ShowChapterString();
  if (CurrentEpisode != PROLOGUE) StartEpisodeMusic();
  Cursor().ShowIdleCursorAgain();
}

void MainSceneControl::ReadyForLoadedChapter() {
  CurrentChapterNum = CurrentEpisode;
  ChapterWheel->ResetForLoad();
  PageDotsComp::me->ResetAllDots();
}

// The touch lock lasts through every wait. The board is filled twice: first with SOLVED, then,
// after the lids have closed, with the landing page.
Routine MainSceneControl::CorrectAnswerAni() {
  const TouchLock lock;
  HoldCursor();
  SoundController::me->StopBGM(5);
  // Set before SOLVED is shown, since the board would otherwise pass those letters through the
  // plugboard.
  IsSolved = true;
  co_await Seconds(0.5f);

  PlugDraggingComp::me->StartConnectAni();
  PlugDraggingComp::me->PlugSoundPlay(PlugDraggingComp::kSolvedSound);
  co_await Seconds(1);

  AlphabetsControl::me->ShowChapterString(kSolvedGrid);
  SubtitleComp::me->ShowSubtitle(SubtitleComp::kSolved);
  co_await Seconds(2);
  co_await LidComp::me->CloseAllForAni();
  co_await Seconds(2);

  ReceiptShown = true;
  TopItemComp::me->EncodedChange(false);
  // Goes to the first secret page, 15 in episode 1, before the board reads the page number.
  TurnWheelsTo(EpisodeAt(CurrentEpisode).LandingPage());
  if (CurrentEpisode != PROLOGUE) StartEpisodeMusic();
  AlphabetsControl::me->ShowChapterString();
  Cursor().ShowIdleCursorAgain();
}

// After time to read the page, the desk offers the album and nothing else.
Routine MainSceneControl::LastPage() {
  lastPageIsWaiting = true;
  co_await Seconds(3);

  TopItemComp& bar = *TopItemComp::me;
  LidComp::me->OpenTheBoard(LidSide::Top);
  bar.DeleteToolButtons(false);
  bar.TurnOnButton(TopItemSlot::Picture, false);
  bar.TurnOnOffPictureButton();
  co_await Seconds(0.5f);
  LidComp::me->DeleteTopLid();

  // This routine takes no touch lock of its own, as it waits for a tap; TakeReward takes one
  // afterwards.
  co_await Until([] { return TopItemComp::me->AlbumButtonClicked; });
  lastPageIsWaiting = false;
  co_await TakeReward();
}

Routine MainSceneControl::TakeReward() {
  AlbumComp& album = *AlbumComp::me;
  album.DeleteDownArrow();
  if (CurrentEpisode == EPISODE_10) album.ShowParts();
  const TouchLock lock;
  HoldCursor();
  co_await CameraComp::me->MoveUpCamera();

  // Set before the board is blanked, so that its cards start no new clatter; it stays set until
  // ResetForNewChapter.
  FlapSoundComp::me->isSoundProhibited = true;
  AlphabetsControl::me->ShowChapterString(kBlankBoard);
  SubtitleComp::me->ResetAll();

  // Episode 10 gets no reward animation here; its parts were shown above instead.
  if (CurrentEpisode == PROLOGUE) {
    co_await album.RewardAniPrologueIE();
  } else if (CurrentEpisode != EPISODE_10) {
    co_await album.RewardAniStartIE(CurrentEpisode);
  }
  Cursor().ShowIdleCursorAgain();
}

Routine MainSceneControl::NextChapterIE() {
  const TouchLock lock;
  HoldCursor();
  SoundController::me->StopBGM(5);
  // ResetForNewChapter turns both wheels, so their sound is off until the camera is down again.
  ChapterWheel->SoundAvailable = PageWheel->SoundAvailable = false;
  ResetForNewChapter();
  FrontTextControl::me->ReadyForNextChapterAni();
  co_await Seconds(0.5f);
  co_await CameraComp::me->MoveDownCamera();

  LidComp::me->ResetTopLid();
  ChapterWheel->SoundAvailable = PageWheel->SoundAvailable = true;
  co_await Seconds(0.5f);

  TopItemComp::me->ResetAllItems();
  co_await FrontTextControl::me->EP2Write();
  StartEpisodeMusic();
  AlphabetsControl::me->ShowChapterString();
  Cursor().ShowIdleCursorAgain();
}

void MainSceneControl::ResetForNewChapter() {
  // Comes first because the wheels and the lamps below are set from the new number; episode 10
  // stays 10.
  if (CurrentEpisode < EPISODE_10) CurrentEpisode = static_cast<EPISODE_NUM>(CurrentEpisode + 1);
  PlugDraggingComp::me->ResetAllConnections();
  TurnWheelsTo(1);
  PageDotsComp::me->ResetAllDots();
  LidComp::me->ResetBottomLid();
  IsSolved = false;
  CorrectAnswerComp::me->ResetLED();
  // LastPage waits on this flag, and a leftover true would end its next wait at once.
  TopItemComp::me->AlbumButtonClicked = false;
  ReceiptShown = false;
  ReceiptComp::me->isPaperClicked = false;
  FlapSoundComp::me->isSoundProhibited = false;
}

// To that page of the episode in progress.
void MainSceneControl::TurnWheelsTo(int page) {
  // The wheels are passed no page, so the numbers must be in place before they turn.
  CurrentChapterNum = CurrentEpisode;
  CurrentPageNum = page;
  ChapterWheel->PageChangeToSpecificNumAni();
  PageWheel->PageChangeToSpecificNumAni();
}

Routine MainSceneControl::EndSceneIE() {
  const TouchLock lock;
  HoldCursor();
  SoundController::me->StopBGM(2);
  co_await Seconds(0.1f);
  BackBlackImage->Fade(1, 1.5f);
  // Outlasts the fade of 1.5 seconds, so the scene changes behind a black screen.
  co_await Seconds(2);
  GameController::SceneChange(GameController::TITLE);
}

}  // namespace oska
