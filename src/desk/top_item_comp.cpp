/*
 * Runs the bar of tool buttons and the Encoded switch. A click hides a tool's button and opens the
 * tool. The table kTools tells from which episode each button is offered and whether its tool is
 * open, and ResetAllItemsIE uses both to bring back the buttons of closed tools. Encoded is not in
 * the table: it dims instead of vanishing, and a click toggles it. Button heights are measured
 * from originalY, so Start must run first.
 */
#include "desk/top_item_comp.h"

#include "core/save_control.h"
#include "core/touch_lock.h"
#include "desk/album_comp.h"
#include "desk/grille_comp.h"
#include "desk/lid_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"
#include "episode/alphabets_control.h"
#include "episode/main_scene_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

using enum TopItemSlot;

constexpr float kHop = 8;
constexpr float kFaint = 0.1f;

struct Tool {
  TopItemSlot slot;
  int firstEpisode;  // in which its button is on the bar from the start
  bool (*isOpen)();

  bool IsOffered() const { return MainSceneControl::me->CurrentEpisode >= firstEpisode; }
};

// Picture always answers that it is closed, so ResetAllItemsIE turns its button on whenever the
// episode offers it.
constexpr std::array<Tool, 5> kTools{{
    {Slide, 0, [] { return RulerControl::me->rulerIsOn; }},
    {Picture, 1, [] { return false; }},
    {Paper, 1, [] { return ReceiptComp::me->paperIsOn; }},
    {OTP, 5, [] { return OTPComp::me->padIsOn; }},
    {Grille, 8, [] { return GrilleComp::me->grilleIsOn; }},
}};

// Each slot has a routine name of its own, so one button's bobbing can be stopped without touching
// another's.
std::string BobbingName(TopItemSlot n) {
  return "BobbingHint" + std::to_string(static_cast<int>(n));
}

}  // namespace

void TopItemComp::Start() {
  // Read before the loop below sends any button away. The one height serves for all the tools.
  originalY = At(Slide).CG->node().y();
  for (const Tool& tool : kTools) {
    At(tool.slot).Highlight->Fade(0);
    if (!tool.IsOffered()) DeleteButton(tool.slot, false);
  }
  DeleteButton(Encoded, false);
  EncodedChange(false);
}

void TopItemComp::ClickButton(TopItemSlot n) {
  // This refuses clicks while the lid is still sliding shut as well, since the flag is set when
  // that move begins.
  if (LidComp::me->Lid_Top_IsOn) return;
  Cursor().ButtonSoundPlay();
  if (n != Encoded) {
    Cursor().ChangeCursorStatus(CursorStatus::Idle);
    // The Picture button leaves upward, the others downward.
    DeleteButton(n, n == Picture);
  }
  switch (n) {
    case Slide: RulerControl::me->OpenRuler(); break;
    case Picture: OpenAlbum(); break;
    case Paper: ReceiptComp::me->OpenPaper(); break;
    case OTP:
      OTPComp::me->OpenPad();
      // The memo's introduction of this tool checks the same key, so a player who has already
      // opened the pad is not introduced to it.
      Prefs().SetInt("EverOTPOn", 1);
      break;
    case Grille:
      GrilleComp::me->OpenGrille();
      Prefs().SetInt("EverGrilleOn", 1);
      break;
    case Encoded:
      EncodedChange(!EncodedOn);
      AlphabetsControl::me->ShowChapterString();
      break;
  }
}

void TopItemComp::OpenAlbum() {
  if (MainSceneControl::me->IsSolved) {
    // Once the episode is solved the album is not opened through ShowAlbumClicked. The click is
    // recorded instead, and stays so until ResetAllItems.
    AlbumButtonClicked = true;
    AlbumComp::me->OnOffBlackBackground(false, 0);
  } else {
    AlbumComp::me->ShowAlbumClicked();
  }
}

void TopItemComp::EncodedChange(bool nOffOn) {
  EncodedOn = nOffOn;
  EncodedImage->sprite = EncodedSprites[nOffOn ? 1 : 0];
  EncodedOnText->Fade(nOffOn ? 1 : 0.25f);
  EncodedOffText->Fade(nOffOn ? 0.25f : 1);
}

// Picture keeps its button. The memo's goes whatever the table says, and the rest go only if the
// episode offers them.
void TopItemComp::DeleteToolButtons(bool toUp) {
  for (const Tool& tool : kTools) {
    // In the prologue the memo's button has come from the receipt.
    if (tool.slot == Paper || (tool.slot != Picture && tool.IsOffered())) {
      DeleteButton(tool.slot, toUp);
    }
  }
}

Routine TopItemComp::DeleteButtonIE(TopItemSlot n, bool toUp) {
  const TouchLock lock;
  const Slot& slot = At(n);
  // Input stops before the fade starts, so a button on its way out cannot be clicked again.
  slot.CG->TakeInput(false);
  slot.CG->alpha.To(n == Encoded ? kFaint : 0, 0.15f);
  slot.Text->Fade(kFaint);
  if (n != Encoded) {
    // The bobbing loop moves the same node and fades the same highlight, so left running it would
    // pull against the exit below.
    StopBobbing(n);
    slot.CG->node().MoveY(originalY + (toUp ? kHop : -kHop), 0.25f, Ease::OutBounce);
    slot.Highlight->Fade(0, 0.15f);
  }
  co_await Seconds(0.2f);
}

void TopItemComp::TurnOnButton(TopItemSlot n, bool fromUp) {
  if (n == Encoded) {
    TurnOnSwitch();
    return;
  }
  const Slot& slot = At(n);
  slot.CG->TakeInput(true);
  slot.CG->alpha.To(1, 0.25f);
  // Jumps to 8 units off its place on the given side, so that the move that follows always ends at
  // originalY.
  slot.CG->node().SetY(originalY + (fromUp ? kHop : -kHop));
  slot.CG->node().MoveY(originalY, 0.25f, Ease::OutBounce);
  slot.Text->Fade(1);
}

void TopItemComp::TurnOnSwitch() {
  // Comes before the IsShown test, so the tutorial can start even if the switch is already
  // showing.
  if (Saved("ITEM_13") == 0 && !MainSceneControl::me->IsSolved) {
    StartRoutine(TutorialComp::me->ShowSwitchTutorial());
  }
  if (IsShown(Encoded)) return;
  const Slot& slot = At(Encoded);
  slot.CG->TakeInput(true);
  slot.CG->alpha.To(0.5f, 0.25f);
  slot.Text->Fade(1);
}

// Restores each offered button without asking whether its tool is open, and returns the switch to
// faint and off. ResetAllItemsIE is the gentler way: it leaves out open tools and holds the lock
// while the buttons come in.
void TopItemComp::ResetAllItems() {
  for (const Tool& tool : kTools) {
    if (!tool.IsOffered()) continue;
    const Slot& slot = At(tool.slot);
    slot.CG->Show();
    slot.CG->node().SetY(originalY);
    slot.Text->Fade(1);
    slot.Highlight->Fade(0);
  }
  AlbumButtonClicked = false;
  const Slot& toggle = At(Encoded);
  toggle.CG->TakeInput(false);
  toggle.CG->alpha.Set(kFaint);
  toggle.Text->Fade(kFaint);
  EncodedChange(false);
}

Routine TopItemComp::ResetAllItemsIE() {
  const TouchLock lock;
  for (const Tool& tool : kTools) {
    if (tool.IsOffered() && !tool.isOpen()) TurnOnButton(tool.slot, true);
  }
  co_await Seconds(0.3f);
}

void TopItemComp::StopBobbing(TopItemSlot n) {
  At(n).isBobbing = false;
  StopRoutine(BobbingName(n));
}

void TopItemComp::ToggleBobbing(TopItemSlot n) {
  // The loop never ends by itself, so this flag is what tells a second call to stop it.
  if (At(n).isBobbing) {
    StopBobbing(n);
  } else {
    At(n).isBobbing = true;
    StartRoutine(BobbingName(n), BobbingHint(n));
  }
}

Routine TopItemComp::BobbingHint(TopItemSlot n) {
  const Slot& slot = At(n);
  co_await Seconds(0.6f);  // a button that is just returning gets there first
  // One round takes 1.4 seconds: a hop of 0.25 within a wait of 0.4, then a return of 0.55 within
  // a wait of 1, which leaves the button at rest for 0.45.
  while (true) {
    slot.Highlight->Fade(1, 0.25f);
    slot.CG->node().MoveY(originalY - kHop, 0.25f, Ease::OutBounce);
    co_await Seconds(0.4f);
    slot.Highlight->Fade(0, 0.55f);
    slot.CG->node().MoveY(originalY, 0.55f, Ease::OutBounce);
    co_await Seconds(1);
  }
}

}  // namespace oska
