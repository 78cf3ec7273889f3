/*
 * Slides the two lids between the heights recorded in Start and an open offset, and keeps their
 * neighbours in step: closing the top lid closes the tools, while the bottom lid drives the unplug
 * button and the subtitle. Opening and closing both end in SetClosed, which ignores a lid that is
 * already in the wanted state. The resets bypass it and set the state outright.
 */
#include "desk/lid_comp.h"

#include "core/settings.h"
#include "desk/grille_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"
#include "desk/top_item_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/subtitle_comp.h"

namespace oska {
namespace {

void PutToolsAway() {
  RulerControl::me->CloseRuler();
  ReceiptComp::me->ClosePaper();
  OTPComp::me->ClosePad();
  GrilleComp::me->CloseGrille();
  TopItemComp::me->StopBobbing(TopItemSlot::OTP);
  TopItemComp::me->StopBobbing(TopItemSlot::Grille);
}

}  // namespace

void LidComp::Start() {
  originalLidTopY = Lid_Top->y();
  originalLidBottomY = Lid_Bottom->y();
}

void LidComp::OpenTheBoard(LidSide mTopBottom) { SetClosed(mTopBottom, false); }

void LidComp::CloseTheBoard(LidSide mTopBottom) {
  // Tested before SetClosed changes the flag, so a lid that is already closed leaves the tools
  // alone.
  if (mTopBottom == LidSide::Top && !Lid_Top_IsOn) PutToolsAway();
  SetClosed(mTopBottom, true);
}

Routine LidComp::CloseAllForAni() {
  // The ClosePaper call inside PutToolsAway does nothing while input is locked, so the memo is
  // closed by the call that ignores the lock.
  ReceiptComp::me->ClosePaperScript();
  PutToolsAway();
  SetClosed(LidSide::Top, true);
  SetClosed(LidSide::Bottom, true);
  LockTopButtons(true);
  LockBottomButtons(true);
  // As long as the lids take to slide, so a caller that awaits this resumes with them shut.
  co_await Seconds(0.5f);
}

void LidComp::SetClosed(LidSide side, bool isClosed) {
  const bool isTop = side == LidSide::Top;
  // Stores the new state and compares the old one, so a repeated request plays no sound and starts
  // no move.
  if (std::exchange(isTop ? Lid_Top_IsOn : Lid_Bottom_IsOn, isClosed) == isClosed) return;

  const Ease ease = isClosed ? Ease::OutExpo : Ease::InExpo;
  const Clip sound = isClosed ? "sounds/lid_close" : "sounds/lid_open";
  (isTop ? UpLidAudioSource : DownLidAudioSource).PlayOnce(sound, EffectVolume(1));
  if (isTop) {
    // The recorded height is the closed one. Opening adds 28 here, while the bottom lid goes the
    // other way by 115.
    Lid_Top->MoveY(originalLidTopY + (isClosed ? 0 : kTopTravel), 0.5f, ease);
    return;
  }
  Lid_Bottom->MoveY(originalLidBottomY - (isClosed ? 0 : kBottomTravel), 0.5f, ease);
  PlugDraggingComp::me->LockUnplugButton(isClosed);
  if (isClosed) {
    SubtitleComp::me->MoveUp(true);
  } else {
    SubtitleComp::me->MoveDown();
  }
}

void LidComp::ResetTopLid() {
  ActivateTopLid();
  Lid_Top->MoveY(originalLidTopY, 0.5f, Ease::OutExpo);
  Lid_Top_IsOn = true;
  LockTopButtons(false);
}

void LidComp::ResetBottomLid() {
  Lid_Bottom->SetY(originalLidBottomY);
  Lid_Bottom_IsOn = true;
  // SetClosed is not used here, so its effects on the unplug button and the subtitle have to be
  // repeated.
  PlugDraggingComp::me->LockUnplugButton(true);
  SubtitleComp::me->MoveUp(false);
  LockBottomButtons(false);
}

void LidComp::LockTopButtons(bool b) {
  IsTopLocked = b;
  for (Button* button : TopLidButtons_MOBILE) button->SetInteractable(!b);
}

void LidComp::LockBottomButtons(bool b) {
  IsBottomLocked = b;
  for (Button* button : BottomLidButtons_MOBILE) button->SetInteractable(!b);
}

void LidComp::OpenTheBoardClicked(LidSide mTopBottom) {
  Cursor().ButtonSoundPlay();
  OpenTheBoard(mTopBottom);
}

void LidComp::CloseTheBoardClick(LidSide mTopBottom) {
  Cursor().ButtonSoundPlay();
  CloseTheBoard(mTopBottom);
}

void LidComp::OnButton(LidSide mTopBottom) const {
  const bool isLocked = mTopBottom == LidSide::Top ? IsTopLocked : IsBottomLocked;
  Cursor().ChangeCursorStatus(isLocked ? CursorStatus::NoClick : CursorStatus::Clickable);
}

}  // namespace oska
