// How the person gets on with the game from a clear desk.
#include "core/save_control.h"
#include "desk/camera_comp.h"
#include "desk/receipt_comp.h"
#include "episode/plug_dragging_comp.h"
#include "programs/monkey/person.h"
#include "support/moves.h"

namespace oska {

// The camera rises from the desk to the album, so any height above 0 already counts.
bool IsAlbumInView() { return CameraComp::me->node().y() > 0; }

// The number is taken before play, because CurrentEpisode moves on at the end. Finishing episode 3
// leaves the desk at a later episode and CHAPTER_OPEN saved as 3.
void Person::FinishEpisode() {
  const int episode = Desk().CurrentEpisode;
  if (episode == MainSceneControl::ENDING) {
    ReplayEnding();
    return;
  }
  PlayUntil(fmt::format("the end of episode {}", episode),
            [episode] { return IsFree() && Desk().CurrentEpisode > episode; });
  if (Saved("CHAPTER_OPEN") != episode) throw PlayerError("The finished episode is not saved");
}

void Person::ReplayEnding() {
  OpenTool(player_, "TOOL_ALBUM");
  player_.Tap("Slot 10");
  player_.Tap("ENDING_AGAIN");
  ReadUntil(player_, "the film", [this] { return player_.Scene() == "Video"; });
}

// Asks for the latest stage first, since the earlier conditions may still hold in a later one: a
// solved desk stays solved while its last page waits. The frame at the end keeps the game running
// even when nothing was within reach.
void Person::Advance() {
  if (IsAlbumInView()) {
    WorkInAlbum();
  } else if (Desk().lastPageIsWaiting) {
    Tap({"TOOL_ALBUM"});
  } else if (Desk().IsSolved) {
    TurnTo(EpisodeAt(Desk().CurrentEpisode).pageCount);
  } else if (Desk().CurrentEpisode != MainSceneControl::ENDING) {
    WorkOnPuzzle();
  }
  player_.Frame();
}

// Each branch clears the way for the one after it: the page that brings the receipt, the receipt,
// the lock on the bottom lid, the lid itself, then the plugs. One step is made per call.
void Person::WorkOnPuzzle() {
  const LidComp& lids = *LidComp::me;
  if (!Desk().ReceiptShown) {
    TurnTo(EpisodeAt(Desk().CurrentEpisode).LandingPage());
  } else if (!ReceiptComp::me->isPaperClicked) {
    Tap({"Receipt"});
  } else if (lids.IsBottomLocked) {
    // The ruler's key lies under the top lid, so a shut lid takes a call of its own first.
    Tap({lids.Lid_Top_IsOn ? "TopLid/Open" : "TOOL_RULER"});
  } else if (lids.Lid_Bottom_IsOn) {
    Tap({"BottomLid/Open"});
  } else {
    WorkOnPlugboard();
  }
}

void Person::WorkOnPlugboard() {
  const PlugDraggingComp& board = *PlugDraggingComp::me;
  const int inHand = board.AlphabetWaitingforConnection;
  const LetterMap answer = EpisodeAt(Desk().CurrentEpisode).AnswerTable();
  // Wrong wires are pulled before new ones are laid, as they may occupy plugs that the answer
  // needs. A wire in its own plug is unconnected. If wire A (0) sits in plug C (2) and the answer
  // says F (5), "Plug C" is tapped, or the wire in hand if there is one.
  for (int wire = 0; wire < kLetterCount; ++wire) {
    const int plug = board.AlphabetDic[wire];
    if (plug == wire || plug == answer[wire]) continue;
    // No plug can be pulled with a wire in hand.
    Tap({inHand == kNoWire ? fmt::format("Plug {:c}", 'A' + plug)
                           : fmt::format("Wire {:c}", 'A' + inHand)});
    return;
  }
  // A pair takes two calls: for B and H, the first taps "Wire B", and the next finds B in hand and
  // taps "Plug H".
  for (const auto& [wire, plug] : TruePairs(Desk().CurrentEpisode)) {
    if (board.AlphabetDic[wire - 'A'] == plug - 'A') continue;
    Tap({inHand == wire - 'A' ? fmt::format("Plug {}", plug) : fmt::format("Wire {}", wire)});
    return;
  }
}

void Person::WorkInAlbum() {
  for (const int slot : {2, 3}) {
    const std::string piece = fmt::format("Piece {}", slot + 10);
    const Vec2 home = player_.PlaceOf(fmt::format("Slot {}", slot));
    // The piece is held by its corner but moved by the distance between piece and slot: from (100,
    // 20) to a slot at (-50, 60) that is (-150, 40). Carry fails for a piece out of reach, and the
    // next one gets its turn.
    if (Carry(piece + "/Corner", home - player_.PlaceOf(piece))) return;
  }
  Tap({"Slot 0", "arrow_down"});
}

// In the episode in progress.
void Person::TurnTo(int page) {
  if (Desk().IsOnCurrentEpisode()) {
    Tap({fmt::format("Dot {}", page)});
  } else {
    // One notch per call; later calls go on until the wheel is back at the current episode.
    Tap({"ChapterWheel/Next"});
  }
}

}  // namespace oska
