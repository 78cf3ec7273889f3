// The tutorials that explain a part of the desk at its first meeting, and the cipher help.
#include "desk/album_comp.h"
#include "desk/lid_comp.h"
#include "messenger/chatting_canvas_control.h"
#include "messenger/tutorial_comp.h"

namespace oska {
namespace {

ChattingCanvasControl& Messenger() { return *ChattingCanvasControl::me; }

}  // namespace

// Leaves the overlay group shown when it ends, so that a caller can go on with a panel; hiding it
// is the caller's task.
Routine TutorialComp::Talk(Routine chat) {
  TutorialCG.Show();
  co_await Seconds(0.5f);
  co_await chat;
  co_await Seconds(1);
}

// At the album the backdrop is its own black, not the blur.
Routine TutorialComp::TalkInAlbum(Routine chat) {
  HoldCursor();
  AlbumComp::me->OnOffBlackBackground(true, 2);
  co_await Seconds(2);
  // The routine is handed on, not copied, and must not be used here afterwards.
  co_await Talk(std::move(chat));
  TutorialCG.Hide();
  AlbumComp::me->OnOffBlackBackground(false, 1.5f);
  co_await Seconds(1.5f);
}

// Behind the prologue's title card.
Routine TutorialComp::ShowTutorial1() {
  co_await Talk(Messenger().TutoChatting1IE());
  co_await Run({ChatCG_Wheel, ChatMask_Wheel});
  // No LeadOut here, as no LeadIn raised a blur that would have to be ended.
  TutorialCG.Hide();
}

// At the first secret page.
Routine TutorialComp::ShowTutorial2() {
  co_await LeadIn(0.5f);
  co_await Talk(Messenger().TutoChatting2IE());
  co_await Run({ChatCG_Memo, ChatMask_Memo});
  co_await LeadOut();
}

// At the memo's first opening.
Routine TutorialComp::ShowTutorial3() {
  // The memo's panel comes before the talk, and the upper lid's panel after it.
  co_await LeadIn(1);
  co_await Run({ChatCG_BigMemo, ChatMask_BigMemo});
  co_await Talk(Messenger().TutoChatting3IE());
  co_await Run({ChatCG_UpperLid, ChatMask_UpperLid});
  // The top buttons come free only once the player has dismissed the panel about that lid.
  LidComp::me->LockTopButtons(false);
  co_await LeadOut();
}

// Over the empty album.
Routine TutorialComp::ShowTutorial5() {
  // The cursor is held before the first wait, not just when TalkInAlbum begins.
  HoldCursor();
  co_await Seconds(1);
  co_await TalkInAlbum(Messenger().TutoChatting5IE());
}

// After the first picture.
Routine TutorialComp::ShowTutorial6() { return TalkInAlbum(Messenger().TutoChatting6IE()); }

// Behind the second episode's title card.
Routine TutorialComp::ShowMenuTutorial() {
  TutorialCG.Show();
  co_await Run({TwelvethCG, TwelvethMask});
  TutorialCG.Hide();
}

Routine TutorialComp::ShowTutorial_CipherRule() {
  co_await LeadIn(1);
  co_await Run({ChatCG_BigMemo2, ChatMask_BigMemo_HINT});
  co_await LeadOut();
}

Routine TutorialComp::ShowTutorialBrokenLED() {
  co_await LeadIn(0.5f);
  co_await Talk(Messenger().TutoChattingLEDIE());
  co_await Run({.panel = BrokenCG, .mask = FifthMask, .showWait = 0.5f});
  // Awaited without Talk, since the overlay group is already shown and Talk would add its waits of
  // half a second and a second.
  co_await Messenger().TutoChattingLED2IE();
  co_await LeadOut();
}

Routine TutorialComp::ShowSwitchTutorial() {
  LidComp& lids = *LidComp::me;
  // RaiseBlur and not LeadIn, which would show the overlay group at once. The lid has to open
  // first, and the group is shown a second later.
  co_await RaiseBlur(1.5f);
  co_await Seconds(0.5f);
  lids.OpenTheBoard(LidSide::Top);
  co_await Seconds(1);
  TutorialCG.Show();
  co_await Run({.panel = EleventhCG, .mask = EleventhMask, .hideWait = 0.5f});
  lids.CloseTheBoard(LidSide::Top);
  // The lower lid is closed too, though only the upper one was opened here, so the subtitle panel
  // comes up with both told to close.
  lids.CloseTheBoard(LidSide::Bottom);
  co_await Seconds(1);
  co_await Run({.panel = SubtitleCG, .mask = SubtitleMask, .hideWait = 0});
  co_await LeadOut("ITEM_13");
}

Routine TutorialComp::ShowCipherTutorial_MOBILE(TouchLock lock) {
  // Has no mask, so ShowPanel leaves the masks alone.
  constexpr Step kPage{.panel = CipherCG, .hideWait = 0.5f};
  co_await LeadIn(0.25f, 0.25f);
  // The caller's lock spans the whole lead-in, and is let go before the page needs touches for
  // scrolling and for its button.
  lock.Release();
  co_await Seconds(0.25f);
  SR->ScrollToTop();
  ShowPanel(kPage);
  // ShowPanel sets only the alpha, so input has to be switched on separately.
  Panels[CipherCG]->TakeInput(true);
  co_await Seconds(0.25f);
  // Waits for the close button and not for any press, as a touch that scrolls the page would
  // otherwise shut it. The exchange clears the flag, ready for the next opening.
  co_await Until([this] { return std::exchange(isMobileXClicked, false); });
  co_await HidePanel(kPage);
  co_await LeadOut();
}

Routine TutorialComp::ShowCipherTutorial(TouchLock lock) {
  co_await LeadIn(0.5f);
  lock.Release();
  co_await Seconds(0.5f);
  // Run takes anything held as the sign to go on, so this page needs no button.
  co_await Run({CipherCG});
  co_await LeadOut();
}

}  // namespace oska
