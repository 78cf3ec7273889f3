// The director of the desk: which episode is in progress, which page is showing, and the sequences
// that lead from the title card through solving and the reward to the next episode
// (episode_flow.cpp). Nothing here is saved: an unfinished episode starts again at its first page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/hook.h"
#include "episode/episodes.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace oska {

class WheelControl;

class MainSceneControl : public Component, public Singleton<MainSceneControl> {
 public:
  using Component::Component;

  // Doubles as the chapter's number. With ENDING every episode is finished.
  enum EPISODE_NUM : int {
    PROLOGUE,
    EPISODE_1,
    EPISODE_2,
    EPISODE_3,
    EPISODE_4,
    EPISODE_5,
    EPISODE_6,
    EPISODE_7,
    EPISODE_8,
    EPISODE_9,
    EPISODE_10,
    ENDING,
  };

  // The curtain, which also keeps the pointer off the desk while input is locked.
  Group* BackBlackCG = nullptr;
  Image* BackBlackImage = nullptr;
  WheelControl* ChapterWheel = nullptr;
  WheelControl* PageWheel = nullptr;

  EPISODE_NUM CurrentEpisode = PROLOGUE;
  int CurrentChapterNum = 0;
  int CurrentPageNum = 1;
  bool IsSolved = false;
  bool ReceiptShown = false;
  bool lastPageIsWaiting = false;

  // The board texts, by chapter and page: with the secret pages enciphered, and all plain.
  std::array<std::vector<std::string>, kEpisodeCount> ScriptStrings;
  std::array<std::vector<std::string>, kEpisodeCount> ScriptStrings_solved;

  // Of the chapter that is showing.
  int ChapterIndex() const;
  const Episode& Chapter() const { return EpisodeAt(ChapterIndex()); }
  int GetFullPage() const;
  bool IsOnCurrentEpisode() const { return CurrentChapterNum == CurrentEpisode; }
  bool IsOnSecretPage() const { return Chapter().IsSecret(CurrentPageNum); }
  bool ShowsEnciphered() const;

  void OnOffCurtain(bool b) const { BackBlackCG->TakeInput(b); }

  void ChapterChange(int num, bool needFlip);
  void PageChange(int num);
  void Solved() { StartRoutine("CorrectAnswerAni", CorrectAnswerAni()); }
  void NextChapter() { StartRoutine(NextChapterIE()); }
  Routine EndSceneIE();

  void Awake() override;
  void Start() override { StartRoutine(OpenScene()); }

 private:
  void InitializeStory();
  int Track() const;

  Routine OpenScene();
  void ReadyForLoadedChapter();
  Routine CorrectAnswerAni();
  Routine LastPage();
  Routine TakeReward();
  Routine NextChapterIE();
  void ResetForNewChapter();
  void TurnWheelsTo(int page);

  HookLoan curtainLoan_;
  HookLoan trackLoan_;
};

}  // namespace oska
