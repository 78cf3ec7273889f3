// Plays the conversations of chat_lines.h, and what happens on the desk between their lines.
#include "core/world_units.h"
#include "desk/lid_comp.h"
#include "episode/alphabets_control.h"
#include "episode/main_scene_control.h"
#include "episode/wheel_control.h"
#include "messenger/chat_lines.h"
#include "messenger/chatting_canvas_control.h"

namespace oska {
namespace {

// Does nothing, and costs no time, if the desk is already at that page. Otherwise it holds the
// caller for three seconds after starting the turn.
Routine TurnToFirstSecretPage() {
  MainSceneControl& desk = *MainSceneControl::me;
  const int page = EpisodeAt(MainSceneControl::PROLOGUE).LandingPage();
  if (desk.CurrentPageNum == page) co_return;
  // Stored before the wheel is started, as that call is given no page number.
  desk.CurrentPageNum = page;
  desk.PageWheel->PageChangeToSpecificNumAni();
  AlphabetsControl::me->ShowChapterString();
  co_await Seconds(3);
}

}  // namespace

// The messenger's own scene calls Say directly: its panel is not hidden at the start, so there is
// no overlay to open or close.
Routine ChattingCanvasControl::ChattingAniIE() { return Say(chat::kOpening); }
Routine ChattingCanvasControl::EndingAniIE() { return Say(chat::kEnding); }

Routine ChattingCanvasControl::TutoChatting1IE() { return TutorialChat(chat::kFirstLook); }
Routine ChattingCanvasControl::TutoChatting2IE() { return TutorialChat(chat::kYellowPage); }
Routine ChattingCanvasControl::TutoChatting3IE() { return TutorialChat(chat::kMemo); }
Routine ChattingCanvasControl::TutoChatting5IE() { return AlbumChat(chat::kEmptyAlbum); }
Routine ChattingCanvasControl::TutoChatting6IE() { return AlbumChat(chat::kFirstPicture); }
Routine ChattingCanvasControl::TutoChattingLEDIE() { return TutorialChat(chat::kDarkLamp); }
Routine ChattingCanvasControl::TutoChattingLED2IE() { return TutorialChat(chat::kBrokenLamp); }

// The first overlay stays up while the lid closes and the page turns, so kRuler and kPairs share
// one list. The plugboard talk opens a second one, which starts empty.
Routine ChattingCanvasControl::TutoChatting4IE() {
  co_await OpenOverlay();
  co_await Say(chat::kRuler);
  LidComp::me->CloseTheBoard(LidSide::Top);
  co_await TurnToFirstSecretPage();
  co_await Say(chat::kPairs);
  co_await CloseOverlay();

  // The buttons are freed before the lid opens, and the two seconds after that leave the desk in
  // view before the overlay returns.
  LidComp::me->LockBottomButtons(false);
  LidComp::me->OpenTheBoard(LidSide::Bottom);
  co_await Seconds(2);
  co_await TutorialChat(chat::kPlugboard);
}

// The span only refers to the lines, so the table must outlive the routine, as the constants in
// namespace chat do.
Routine ChattingCanvasControl::TutorialChat(std::span<const ChatLine> lines) {
  co_await OpenOverlay();
  co_await Say(lines);
  co_await CloseOverlay();
}

// The panel belongs to the desk, and has to be carried up to the album, where it keeps to the room
// that the slots' numbers leave.
Routine ChattingCanvasControl::AlbumChat(std::span<const ChatLine> lines) {
  const Node& list = SR->node();
  // Taken before anything moves, because SetWindow overwrites the list's position and size and
  // this is the only record of them.
  const Rect atDesk = Rect::Around(list.position.Get(), list.size.Get());
  // Counted from the position saved in Start, not from the current one, so repeated talks cannot
  // drift upwards.
  node().SetY(originalChatPos.y + kAlbumCanvasHeight);
  SetWindow(AlbumWindow);
  co_await TutorialChat(lines);
  // Put back only after the overlay has faded out, so the move is not seen.
  SetWindow(atDesk);
  node().SetY(originalChatPos.y);
}

Routine ChattingCanvasControl::OpenOverlay() {
  // The last talk's bubbles stay in the list when its overlay closes, and are cleared here before
  // the panel shows again.
  ResetAllPrefabs();
  co_await OnOffChattingCG(true, 0);
}

Routine ChattingCanvasControl::CloseOverlay() {
  co_await Seconds(0.25f);  // the last line's pause is twice the others'
  co_await OnOffChattingCG(false, 1);
}

Routine ChattingCanvasControl::Say(std::span<const ChatLine> lines) {
  for (const ChatLine& line : lines) {
    // Showing a bubble sets AniIsOn before this returns, so the wait below cannot slip past a line
    // that has only just begun. EndLine clears it.
    Show(line);
    while (line.waitsForBubble && AniIsOn) co_await NextFrame();
    // For an entry that does not wait for its bubble, this time runs from the bubble's start.
    if (line.pause > 0) co_await Seconds(line.pause);
  }
}

void ChattingCanvasControl::Show(const ChatLine& line) {
  using enum ChatLine::Kind;
  switch (line.kind) {
    case kInstant: ShowMessageBoxInEpisode(Translate(line.term), line.speaker); break;
    case kTyped:
    case kLast: ShowMessageBox(Translate(line.term), line.speaker, line.kind == kLast); break;
    case kPicture: ShowImageBoxInEpisode(); break;
    case kAlive:
    case kFlat: ShowHeartBeatBox(line.kind == kAlive); break;
    // Leaves AniIsOn as it is, so a trace in progress still counts as the current line.
    case kHeartSound: HeartSoundPlay(line.heartSound); break;
  }
}

}  // namespace oska
