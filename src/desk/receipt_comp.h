// The receipt printer, and the clue memo that it feeds. Once an episode the printer pushes out a
// strip; taking it adds that episode's page to the memo.
#pragma once

#include "desk/desk_tool.h"
#include "platform/motion/animator.h"
#include "platform/widgets/button.h"

namespace oska {

class ReceiptComp : public DeskSheet, public Singleton<ReceiptComp> {
 public:
  explicit ReceiptComp(Node& node) : DeskSheet(node, TopItemSlot::Paper) {}

  static constexpr int kGraphPage = 7;
  static constexpr int kGrillePage = 8;
  static constexpr int kSignalsPage = 9;

  Animator* PaperAni = nullptr;  // the strip: "emerge", "idle"
  Group* PaperAniCG = nullptr;
  Label* HintText = nullptr;
  Label* PageText = nullptr;
  Image* CH7_GraphImage = nullptr;
  Image* CH8_Image = nullptr;
  Image* CH9_Image = nullptr;
  Button* PreviousButton = nullptr;
  Button* NextButton = nullptr;

  bool isPaperReady = false;    // a strip is waiting to be taken
  bool isPaperClicked = false;  // this episode's has been taken
  bool paperIsOn = false;
  int HintPage = 0;

  Routine ShowPaper();
  // Neither does anything while input is locked.
  void OpenPaper();
  void ClosePaper();
  // For a solve: closes whatever the lock, and a waiting strip leaves without adding its page.
  void ClosePaperScript();
  void MovePaper(Vec2 mPos, bool mIsBegin);

  void DeletePaperButtonClicked();
  void ClosePaperClicked();
  void TextChangeButtonPressed(int previousOrNext);
  void MagnifyButtonClicked(bool b);
  void ShowTutorial();
  void HelpPaperXClicked() const;

  void Start() override;

 private:
  void BringToFront() override;
  Routine DeletePaperButtonIE(bool forDelete);
  Routine OpenPaperIE(float fromDownOrUp);
  Routine ClosePaperIE();
  void MeetFirstTime();
  int FullPage() const;
  void ResetBigPaper(int p);
  void ReceiptSoundPlay();

  AudioSource& ReceiptAudioSource = node().Add<AudioSource>();
  Vec2 originalPaperAniPos;
  Vec2 originalTextPos;
  bool tutorialDone = false;
  bool cipherRuleTutorialDone = false;
};

}  // namespace oska
