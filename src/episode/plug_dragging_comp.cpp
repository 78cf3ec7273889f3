/*
 * Holds the letter map and reacts to each change of it. AlphabetChange updates the map and the
 * board, has Judge compare the whole map with the answer, and passes the result to the LED, to
 * ReverseNeeded and, if it is enough, to the desk. What a tap on a plug may do depends on the
 * waiting wire, kept in AlphabetWaitingforConnection.
 */
#include "episode/plug_dragging_comp.h"

#include <numeric>

#include "core/settings.h"
#include "episode/alphabets_control.h"
#include "episode/correct_answer_comp.h"
#include "episode/main_scene_control.h"
#include "episode/plugging_ani_comp.h"
#include "episode/wire_comp.h"
#include "messenger/tutorial_comp.h"
#include "platform/base/log.h"

namespace oska {
namespace {

constexpr std::array<Clip, 3> PlugSounds{"sounds/plug", "sounds/unplug", "sounds/solved"};

bool IsPlugged(const PluggingAniComp& plug) {
  return plug.plugStatusNow == PluggingAniComp::PlugStatus::Plugged;
}

}  // namespace

// mInput is the wire and mOutput its plug; the same number twice frees the wire. Pulling can solve
// the episode too: with five correct pairs and a wrong one, taking out the wrong one is enough.
void PlugDraggingComp::AlphabetChange(int mInput, int mOutput) {
  AlphabetDic[mInput] = mOutput;
  AlphabetsControl::me->ChangeAlphabetAfterPlugging(mInput, mOutput);

  const Verdict verdict = Judge();
  ReverseNeeded = verdict.hasReversed;
  Log("Correct Answer Count is {}", verdict.correct);
  if (verdict.hasWrong) Log("There is wrong answer.");
  CorrectAnswerComp::me->ChangeLED(verdict.correct, verdict.hasWrong);

  MainSceneControl& desk = *MainSceneControl::me;
  if (verdict.hasWrong || verdict.correct == 0 || desk.IsSolved) return;
  if (verdict.correct >= kPairsToSolve) {
    desk.Solved();
  } else if (desk.CurrentEpisode == MainSceneControl::EPISODE_2 && !ledTutorialDone) {
    ledTutorialDone = true;
    StartRoutine(TutorialComp::me->ShowTutorialBrokenLED());
  }
}

PlugDraggingComp::Verdict PlugDraggingComp::Judge() const {
  Verdict verdict;
  const int episode = MainSceneControl::me->CurrentEpisode;
  if (episode == MainSceneControl::ENDING) return verdict;
  const LetterMap answer = EpisodeAt(episode).AnswerTable();
  for (int wire = 0; wire < kLetterCount; ++wire) {
    const int plug = AlphabetDic[wire];
    // A free wire is neither right nor wrong, even where the answer has a pair for it.
    if (plug == wire) continue;
    if (plug == answer[wire]) {
      ++verdict.correct;
    } else {
      verdict.hasWrong = true;
      // If the answer maps 2 to 7 and wire 7 is in plug 2, then answer[2] is 7, the wire itself:
      // the right pair, turned round.
      verdict.hasReversed |= answer[plug] == wire;
    }
  }
  return verdict;
}

void PlugDraggingComp::ResetAllConnections() {
  // The map is reset directly and not through AlphabetChange, so nothing is judged and the board
  // is not told.
  InitAlphabetDic();
  AlphabetWaitingforConnection = kNoWire;
  for (PluggingAniComp* plug : PlugAniComps) plug->ResetAll();
  for (WireComp* wire : WireComps) wire->ResetAll();
}

void PlugDraggingComp::StartConnectAni() {
  for (PluggingAniComp* plug : PlugAniComps) plug->ScriptPluggingShow();
  for (WireComp* wire : WireComps) wire->ScriptConnectedShow();
}

void PlugDraggingComp::PlugSoundPlay(PlugSound i) {
  BoxAudioSource.PlayOnce(PlugSounds[i], EffectVolume(i == kSolvedSound ? 0.25f : 0.5f));
}

void PlugDraggingComp::LockUnplugButton(bool b) {
  // Kept besides the button's own state because ResetAllButtonClicked and OnButton read it.
  IsButtonLocked = b;
  UnplugButton_MOBILE->SetInteractable(!b);
}

void PlugDraggingComp::CursorChange(int currentPlug) const {
  const bool isTaken = IsPlugged(*PlugAniComps[currentPlug]);
  const int waiting = AlphabetWaitingforConnection;
  // With no wire waiting, only a taken plug can act, by giving up its wire. With one waiting, the
  // plug must not be taken, nor be the wire's own letter, since that entry in the map means a free
  // wire.
  const bool canAct = waiting == kNoWire ? isTaken : !isTaken && waiting != currentPlug;
  Cursor().ChangeCursorStatus(canAct ? CursorStatus::Clickable : CursorStatus::NoClick);
}

void PlugDraggingComp::DisWaitingForMobile() {
  if (AlphabetWaitingforConnection == kNoWire) return;
  WireComps[AlphabetWaitingforConnection]->DisWaitingForMobile();
}

void PlugDraggingComp::ResetAllButtonClicked() {
  if (IsButtonLocked) return;
  DisWaitingForMobile();
  bool pulledAny = false;
  for (PluggingAniComp* plug : PlugAniComps) {
    if (!IsPlugged(*plug)) continue;
    plug->UnplugAll();
    pulledAny = true;
  }
  if (pulledAny) {
    // One sound for all the plugs, as UnplugAll plays none.
    PlugSoundPlay(kUnplugSound);
  } else {
    Cursor().ButtonSoundPlay();
  }
}

void PlugDraggingComp::OnButton() const {
  Cursor().ChangeCursorStatus(IsButtonLocked ? CursorStatus::NoClick : CursorStatus::Clickable);
}

void PlugDraggingComp::InitAlphabetDic() { std::iota(AlphabetDic.begin(), AlphabetDic.end(), 0); }

}  // namespace oska
