/*
 * Keeps the desk's position, which is its chapter, page and solved state, and derives from it the
 * track, the choice of text and the events of a page. Awake picks the episode from the save and
 * prepares the texts. ChapterChange and PageChange store the new position before they call the
 * wheel and the board, because those calls carry no number.
 */
#include "episode/main_scene_control.h"

#include "core/game_controller.h"
#include "core/save_control.h"
#include "core/sound_controller.h"
#include "desk/receipt_comp.h"
#include "desk/top_item_comp.h"
#include "episode/alphabets_control.h"
#include "episode/cipher.h"
#include "episode/wheel_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {

void MainSceneControl::Awake() {
  Game().CurrentScene = GameController::EPISODE;
  const int finished = std::clamp(Saved("CHAPTER_OPEN"), kNothingFinished, kAllFinished);
  // The save holds the last finished chapter, so 3 makes EPISODE_4 the current one.
  CurrentEpisode = static_cast<EPISODE_NUM>(finished + 1);
  InitializeStory();
  curtainLoan_ = Game().Curtain.Lend([this](bool isLocked) { OnOffCurtain(isLocked); });
  trackLoan_ = SoundController::me->EpisodeTrack.Lend([this] { return Track(); });
}

void MainSceneControl::InitializeStory() {
  for (int number = 0; number < kEpisodeCount; ++number) {
    ScriptStrings[number] = ScriptStrings_solved[number] = PageTexts(number, "CIPHER");
    const Episode& episode = EpisodeAt(number);
    for (const int page : episode.secretPages) {
      // Pages count from 1, the vector from 0. The solved table keeps the plain text.
      std::string& text = ScriptStrings[number][page - 1];
      text = Encipher_Mono(text, episode.alphabet, false);
    }
  }
}

int MainSceneControl::Track() const {
  if (CurrentEpisode == ENDING) return SoundController::kTitleTrack;
  const Episode& episode = EpisodeAt(CurrentEpisode);
  return IsSolved ? episode.solvedTrack : episode.unsolvedTrack;
}

int MainSceneControl::ChapterIndex() const {
  const bool exists = CurrentChapterNum >= 0 && CurrentChapterNum < kEpisodeCount;
  // Outside the episodes Chapter() falls back to EPISODE_10, so it can be called for any chapter
  // number; GetFullPage tells the difference by returning 0.
  return exists ? CurrentChapterNum : EPISODE_10;
}

int MainSceneControl::GetFullPage() const {
  return ChapterIndex() == CurrentChapterNum ? Chapter().pageCount : 0;
}

bool MainSceneControl::ShowsEnciphered() const {
  return (IsOnCurrentEpisode() && !IsSolved) || TopItemComp::me->EncodedOn;
}

void MainSceneControl::ChapterChange(int num, bool needFlip) {
  CurrentChapterNum += num;
  if (IsOnCurrentEpisode()) TopItemComp::me->EncodedChange(false);
  // A step back, or of 0, lands on the last page, a step forward on page 1. The page count is the
  // new chapter's, so CurrentChapterNum has to change first.
  CurrentPageNum = num <= 0 ? GetFullPage() : 1;
  PageWheel->PageChangeToSpecificNumAni();
  if (needFlip) AlphabetsControl::me->ShowChapterString();
}

void MainSceneControl::PageChange(int num) {
  CurrentPageNum = num;
  AlphabetsControl::me->ShowChapterString();
  if (!IsOnCurrentEpisode()) return;

  // Only the first visit to a secret page brings the receipt; ReceiptShown holds back the later
  // ones.
  if (!ReceiptShown && IsOnSecretPage()) {
    ReceiptShown = true;
    StartRoutine(ReceiptComp::me->ShowPaper());
    if (CurrentEpisode == PROLOGUE && Saved("TUTORIAL_DONE") == 0) {
      StartRoutine(TutorialComp::me->ShowTutorial2());
    }
  }
  if (IsSolved && num == GetFullPage() && !lastPageIsWaiting) StartRoutine(LastPage());
}

}  // namespace oska
