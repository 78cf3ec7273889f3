/*
 * Runs the overlay's sequences as routines that wait for one another and for the player's taps.
 * Update turns a tap into isNextButtonClicked, which WaitForTap awaits; isWritingNeeded decides
 * whether a tap ends the typing or goes on. GoUp and GoDown switch the group's hold on the
 * pointer, so a sequence that raises the overlay has to end in GoDown, directly or through Close
 * or ResetAll.
 */
#include "episode/front_text_control.h"

#include "core/cursor_control.h"
#include "core/game_controller.h"
#include "core/save_control.h"
#include "core/settings.h"
#include "core/touch_lock.h"
#include "core/world_units.h"
#include "desk/lid_comp.h"
#include "episode/main_scene_control.h"
#include "messenger/tutorial_comp.h"
#include "platform/base/log.h"

namespace oska {
namespace {

constexpr int kNarratedPages = 10;

}  // namespace

void FrontTextControl::Start() {
  originalChatboxPos = ThoughtText->node().position.Get();
  targetChatboxPos = originalChatboxPos - Vec2{0, 0.5f * kCanvasUnitsPerWorldUnit};
  ThoughtText->Fade(0);
  // isThoughtOn starts out true, so in the credits it is GoDown that clears it.
  if (InScene(GameController::CREDITS)) {
    BlurColorImage->Fade(0);
    GoDown();
  }
}

void FrontTextControl::Update() {
  if (!isInteractable) return;
  // While a line is being typed the exchange yields true: that tap only clears isWritingNeeded,
  // which TypeOut watches through its pointer. With the flag already false, the tap counts as the
  // one to go on.
  if (PollRelease() && !std::exchange(isWritingNeeded, false)) isNextButtonClicked = true;
  ThoughtText->node().position.Set(holdingDown ? targetChatboxPos : originalChatboxPos);
}

Routine FrontTextControl::EP2Write() {
  const int episode = MainSceneControl::me->CurrentEpisode;
  co_await ShowCard(Translate(fmt::format("TITLE_{}", episode)));
  // The card has been read: from here on the back key may open the menu.
  isThoughtOn = false;
  if (episode == MainSceneControl::PROLOGUE && Saved("TUTORIAL_DONE") == 0) {
    LidComp::me->LockTopButtons(true);
    LidComp::me->LockBottomButtons(true);
    // FadeTo instead of Close: the blur stays at half strength and the group keeps the pointer for
    // the lesson. Close at the end takes both away.
    co_await FadeTo(0.5f);
    co_await TutorialComp::me->ShowTutorial1();
  } else if (episode == MainSceneControl::EPISODE_2 && Saved("ITEM_12") == 0) {
    // The lesson points at the menu's button, so the back key waits for it to end: the menu
    // would open beneath its panel. The prologue's lesson has its locked lids for that.
    const TouchLock lesson;
    co_await FadeTo(0.5f);
    co_await TutorialComp::me->ShowMenuTutorial();
    // Set only after the lesson, so one that is broken off comes again.
    SaveControl::me->SetVars("ITEM_12", 1);
  }
  co_await Close();
}

Routine FrontTextControl::NoTitleAfterEnding() { return Close(); }

void FrontTextControl::ReadyForNextChapterAni() {
  BlurColorImage->Fade(1);
  BlurColorImage->catchesPointer = true;
}

Routine FrontTextControl::PrologueWrite() {
  co_await ShowCard(Translate(PageTerm(0, 1)));
  ThoughtText->Fade(0, 0.5f);
  // Outlasts the 0.5 second fade, since ThoughtsUpdate shows its text at full strength at once.
  co_await Seconds(0.55f);
  // Page 1 was the card, so pages 2 to 10 are typed, each started when the one before is over.
  // Page 10 also lets the overlay go.
  for (int page = 2; page <= kNarratedPages; ++page) {
    const Until lineIsOver =
        RunRoutine(ThoughtsUpdate(Translate(PageTerm(0, page)), page == kNarratedPages));
    co_await Until(lineIsOver);
  }
}

Routine FrontTextControl::ThoughtsUpdate(std::string mContent, bool isLast) {
  Log("{}", mContent);
  ThoughtText->SetText(std::move(mContent));
  ThoughtText->Fade(1);
  // Set before the typing starts, so that a tap during it is heard and completes the text.
  isInteractable = isWritingNeeded = true;
  PlayTextSound();
  co_await ThoughtText->TypeOut(TextSpeed(), &isWritingNeeded);
  StopSFX();
  co_await WaitForTap();
  if (isLast) co_await ResetAll();
}

// Lets go of the pointer at once, before the text has faded. Unlike Close, it leaves the blur at
// its strength.
Routine FrontTextControl::ResetAll() {
  GoDown();
  ThoughtText->Fade(0, 1);
  co_await Seconds(1.1f);
}

Routine FrontTextControl::PrepareForTutorial() {
  RaiseBackdrop(1);
  co_await Seconds(1.1f);
}

Routine FrontTextControl::EndTutorial(std::string s) {
  co_await Close();
  if (!s.empty()) SaveControl::me->SetVars(s, 1);
  Cursor().ShowIdleCursorAgain();
}

void FrontTextControl::GoUp() {
  isThoughtOn = true;
  FrontTextCG.TakeInput(true);
  // The text goes at once, so that an old one does not show while the blur rises.
  ThoughtText->Fade(0);
}

// Undoes both holds on the pointer: the group's from GoUp and the blur image's from
// ReadyForNextChapterAni.
void FrontTextControl::GoDown() {
  isThoughtOn = false;
  FrontTextCG.TakeInput(false);
  BlurColorImage->catchesPointer = false;
}

void FrontTextControl::RaiseBackdrop(float seconds) {
  GoUp();
  BlurColorImage->Fade(1, seconds);
}

// Takes the text away, and the blur to that strength.
Routine FrontTextControl::FadeTo(float blur) {
  ThoughtText->Fade(0, 1);
  BlurColorImage->Fade(blur, 1);
  co_await Seconds(1.1f);
}

Routine FrontTextControl::Close() {
  co_await FadeTo(0);
  GoDown();
}

Routine FrontTextControl::ShowCard(std::string text) {
  GoUp();
  co_await Seconds(1);
  ThoughtText->SetText(std::move(text));
  ThoughtText->Fade(1, 1);
  ImpactSoundPlay();
  co_await Seconds(1.1f);
  co_await WaitForTap();
}

Routine FrontTextControl::WaitForTap() {
  Cursor().ShowDialogueCursorAgain();
  // Without this, a line that was typed to its end untouched would use up the next tap just to
  // clear the flag.
  isWritingNeeded = false;
  isInteractable = true;
  co_await Until([this] { return isNextButtonClicked; });
  // The click is used up here, otherwise the next wait would return at once.
  isNextButtonClicked = isInteractable = false;
  HoldCursor();
}

void FrontTextControl::PlayTextSound() {
  ChatBoxAudioSource.PlayLoop("sounds/typing", EffectVolume(1));
}

void FrontTextControl::ImpactSoundPlay() {
  BoxAudioSource.PlayOnce("sounds/title_impact", EffectVolume(0.1f));
}

}  // namespace oska
