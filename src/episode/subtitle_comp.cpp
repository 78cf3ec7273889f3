/*
 * Shows one line of text at a time in the bar and opens the bar out into the transcript list.
 * ShowSubtitle restarts a named routine that picks the text, fits the height to it and fades it
 * in, and TurnOff cuts that routine short. Two flags tie the routines together: subIsOn says that
 * the bar itself is visible, and ieIsOn that a text or the list is still in motion, during which
 * the list can be neither opened nor closed. Start has to run before MoveDown or MoveUp, as both
 * work from the position it stores.
 */
#include "episode/subtitle_comp.h"

#include <algorithm>

#include "core/settings.h"
#include "core/touch_lock.h"
#include "desk/lid_comp.h"
#include "episode/main_scene_control.h"
#include "episode/script_list_control.h"
#include "platform/base/log.h"

namespace oska {
namespace {

constexpr float kTranscriptHeight = 224;

// Indexed by line count: none and one both give 17, three give 45, and from four upwards it stays
// at 60, so five lines read entry 4. The count must not be negative.
float HeightForLines(int lines) {
  constexpr std::array kHeights{17.0f, 17.0f, 30.0f, 45.0f, 60.0f};
  return kHeights[std::min(lines, 4)];
}

bool HasTranscript() { return !MainSceneControl::me->IsOnCurrentEpisode(); }

}  // namespace

std::string WithoutLineBreaks(std::string text) {
  std::ranges::replace(text, '\n', ' ');
  return text;
}

// The texts of every episode are read once, in the language current at that moment, so a chapter
// change needs no reload.
void SubtitleComp::InitializeStory() {
  if (!InScene(GameController::EPISODE)) return;
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    SubtitleStrings[episode] = PageTexts(episode, Texts().CurrentLanguage());
  }
}

void SubtitleComp::Start() {
  // The shift comes before the position is stored, so that the bar moves down from, and returns
  // to, the shifted place.
  node().SetY(node().y() + 5);
  originalPos = node().position.Get();
  if (Game().LanguageIndex == kJapanese) {
    TextStyle tighter = SubText->style();
    tighter.lineSpacing = -15;
    SubText->SetStyle(tighter);
  }
  CG.Hide();
  SubText->Fade(0);
  if (CloseButton) CloseButton->active = false;
}

const std::vector<std::string>& SubtitleComp::GetStringsOfCurrentChapter() const {
  return SubtitleStrings[MainSceneControl::me->ChapterIndex()];
}

const std::vector<int>& SubtitleComp::GetSecretNumsOfCurrentChapter() {
  return MainSceneControl::me->Chapter().secretPages;
}

void SubtitleComp::ShowSubtitle(int anotherString) {
  // Stopping the earlier routine first keeps two of them from writing the same label when pages
  // change quickly.
  StopRoutine("ShowSubtitleIE");
  StartRoutine("ShowSubtitleIE", ShowSubtitleIE(anotherString));
  if (InScene(GameController::EPISODE)) CG.TakeInput(HasTranscript());
}

// At the desk the text comes after a second's pause and stays; a film caption comes at once and
// goes after two seconds. With subtitles switched off the label is still filled while the group
// stays at alpha 0, so OnButtonClick has the current text ready to reveal.
Routine SubtitleComp::ShowSubtitleIE(int n) {
  const bool isCaption = InScene(GameController::VIDEO);
  ieIsOn = true;
  SubText->Fade(0);
  if (!isCaption) co_await Seconds(1);
  if (!subIsOn && Game().Subtitle == 1) {
    CG.alpha.To(1, 0.5f);
    co_await Seconds(0.6f);
    subIsOn = true;
    Log("자막 새로 켜기");
  }

  const std::string text = TextFor(n);
  if (InScene(GameController::EPISODE)) Log("자막 적기 : {}", text);
  SubText->SetText(WithoutLineBreaks(text));
  // The line count belongs to the text just set, so this has to follow SetText.
  ChangeHeight(HeightForLines(SubText->LineCount()), Ease::OutBack);

  SubText->Fade(1, isCaption ? 0 : 1);
  co_await Seconds(isCaption ? 2 : 1);
  if (isCaption) SubText->Fade(0);
  ieIsOn = false;
}

// Only the credits and the film use n as a number in the term. At the desk kCurrentPage asks for
// the page, and any other value gives the solved text.
std::string SubtitleComp::TextFor(int n) const {
  if (InScene(GameController::CREDITS)) return Translate(fmt::format("CREDITS_{}", n));
  if (InScene(GameController::VIDEO)) return Translate(fmt::format("VIDEO_{}", n));
  if (!InScene(GameController::EPISODE)) return SubText->text();
  if (n != kCurrentPage) return Translate("SOLVED");
  const MainSceneControl& desk = *MainSceneControl::me;
  const int page = desk.CurrentPageNum;
  // The binary search needs secretPages in ascending order.
  const bool isSecret = std::ranges::binary_search(GetSecretNumsOfCurrentChapter(), page);
  if (isSecret && desk.ShowsEnciphered()) return Translate("UNREADABLE");
  // Pages count from 1 and the strings from 0, so page 1 reads element 0.
  return GetStringsOfCurrentChapter()[page - 1];
}

void SubtitleComp::ResetAll() {
  Log("자막 리셋");
  TurnOff();
}

void SubtitleComp::CloseButtonClick() {
  Log("자막 끄기");
  TurnOff();
}

void SubtitleComp::TurnOff() {
  if (std::exchange(ieIsOn, false)) Log("자막 적기 IE 취소");
  // Without this a waiting routine would fade the text back in after the bar was turned off.
  StopRoutine("ShowSubtitleIE");
  SubText->Fade(0);
  CG.alpha.Set(0);
  subIsOn = false;
}

void SubtitleComp::OnButtonClick() {
  Log("자막 켜기");
  SubText->Fade(1);
  CG.alpha.Set(1);
  subIsOn = true;
}

void SubtitleComp::MoveDown() {
  if (std::exchange(isDown, true)) return;
  node().MoveY(originalPos.y - LidComp::kBottomTravel, 0.45f, Ease::InExpo);
}

void SubtitleComp::MoveUp(bool isAniNeeded) {
  // Acts only after a MoveDown; without animation the bar jumps back in no time.
  if (!std::exchange(isDown, false)) return;
  node().MoveY(originalPos.y, isAniNeeded ? 0.45f : 0, Ease::OutExpo);
}

void SubtitleComp::ShowTextListClicked() {
  if (!HasTranscript() || textListIsOn || ieIsOn) return;
  Cursor().ButtonSoundPlay();
  HoldCursor();
  textListIsOn = true;
  StartRoutine(ShowTextListIE());
}

Routine SubtitleComp::ShowTextListIE() {
  const TouchLock lock;
  ieIsOn = true;
  SubText->node().active = false;
  // The target is kept, not the present height, because the bar may still be easing when the list
  // is opened; closing then returns to the height the text needs.
  originalSizeDeltaY = node().size.Target().y;
  ChangeHeight(kTranscriptHeight, Ease::OutBack);
  StartRoutine(ScriptListControl::me->ShowPopUpIE());
  co_await Seconds(0.25f);
  CloseButton->active = true;
  co_await Seconds(0.25f);
  ieIsOn = false;
  Cursor().ShowIdleCursorAgain();
}

void SubtitleComp::HideTextListClicked() {
  if (!textListIsOn || ieIsOn) return;
  Cursor().ButtonSoundPlay();
  HoldCursor();
  textListIsOn = false;
  StartRoutine(HideTextListIE());
}

Routine SubtitleComp::HideTextListIE() {
  const TouchLock lock;
  ieIsOn = true;
  StartRoutine(ScriptListControl::me->HidePopUpIE());
  ChangeHeight(originalSizeDeltaY, Ease::OutQuad);
  co_await Seconds(0.25f);
  CloseButton->active = false;
  SubText->node().active = true;
  // Set to nothing first, so that the returning text fades in from invisible.
  SubText->Fade(0);
  SubText->Fade(1, 0.5f);
  co_await Seconds(0.25f);
  ieIsOn = false;
  Cursor().ShowIdleCursorAgain();
}

void SubtitleComp::OnButton() {
  if (HasTranscript()) HoverHandlers::OnButton();
}

// The bar grows upward from its foot, and its text stays in the middle.
void SubtitleComp::ChangeHeight(float height, Ease ease) {
  for (Node* part : {&node(), &SubText->node()}) {
    part->size.To({part->size.Get().x, height}, 0.5f, ease);
  }
}

}  // namespace oska
