/*
 * Plays the game through taps and drags on named controls, and waits for the effect of one before
 * making the next. ReadUntil underlies most of the waiting: it taps waiting text away until a
 * condition holds, and Settle uses it to get a free desk. The larger moves follow the course of an
 * episode and count on that order: TakeClue, Solve, GoToReward, TakeReward.
 */
#include "support/moves.h"

#include "core/game_controller.h"
#include "desk/album_comp.h"
#include "desk/receipt_comp.h"
#include "episode/alphabets_control.h"
#include "episode/correct_answer_comp.h"
#include "episode/front_text_control.h"
#include "episode/plug_dragging_comp.h"
#include "messenger/chatting_canvas_control.h"
#include "messenger/tutorial_comp.h"
#include "platform/text/utf8.h"

namespace oska {
namespace {

// No control lies here, on any screen.
constexpr Vec2 kNowhere{-236, 60};

// `me` is tested first, as a listener may not exist in the current scene.
template <class Listener>
bool Listens() {
  return Listener::me && Listener::me->isInteractable;
}

bool IsClosed(LidSide side) {
  return side == LidSide::Top ? LidComp::me->Lid_Top_IsOn : LidComp::me->Lid_Bottom_IsOn;
}

// Does nothing if the lid already lies as asked, so callers need not know its state. Otherwise it
// taps, say, "TopLid/Close" and gives the lid half a second to move.
void MoveLid(Player& player, LidSide side, bool closed) {
  if (IsClosed(side) == closed) return;
  player.Tap(
      fmt::format("{}Lid/{}", side == LidSide::Top ? "Top" : "Bottom", closed ? "Close" : "Open"));
  player.Wait(0.5f);
}

}  // namespace

bool IsWaitingForTap() {
  return Listens<FrontTextControl>() || Listens<ChattingCanvasControl>() ||
         Listens<TutorialComp>() || Listens<AlbumComp>();
}

bool IsFree() {
  // The order matters: away from the desk `me` is null, and the front text must not be looked at.
  return MainSceneControl::me && Game().TouchStack == 0 && Game().IsTouchAvailable &&
         !FrontTextControl::me->node().group()->blocksPointer;
}

void ReadUntil(Player& player, std::string_view what, const Player::Condition& condition,
               float patience) {
  const auto tapOn = [&] {
    // Tested before the tap, so that no tap goes astray once the goal is reached. The tap lands
    // where no control lies, and so does nothing but turn the text on.
    if (!condition() && IsWaitingForTap()) player.TapAt(kNowhere);
    return condition();
  };
  player.WaitUntil(what, tapOn, patience);
}

void Settle(Player& player) { ReadUntil(player, "the desk to be free", IsFree); }

void OpenLid(Player& player, LidSide side) { MoveLid(player, side, false); }
void CloseLid(Player& player, LidSide side) { MoveLid(player, side, true); }

void OpenTool(Player& player, std::string_view key) {
  OpenLid(player, LidSide::Top);
  player.Tap(key);
  Settle(player);
  player.Wait(0.5f);
}

void GoToPage(Player& player, int page) {
  player.Tap(fmt::format("Dot {}", page));
  Settle(player);
}

void GoToChapter(Player& player, int chapter) {
  // One notch at a time: from chapter 2 to 5 the wheel is tapped three times. A notch that leaves
  // the number as it was throws, as the loop would otherwise never end.
  while (Desk().CurrentChapterNum != chapter) {
    const int before = Desk().CurrentChapterNum;
    player.Tap(before < chapter ? "ChapterWheel/Next" : "ChapterWheel/Previous");
    Settle(player);
    if (Desk().CurrentChapterNum == before) throw PlayerError("The chapter wheel does not turn");
  }
}

std::vector<Pair> TruePairs(int episode) {
  const LetterMap answer = EpisodeAt(episode).AnswerTable();
  std::vector<Pair> pairs;
  for (int wire = 0; wire < kLetterCount; ++wire) {
    // A letter that stands for itself has no wire to lay. With answer[0] at 5, the pair is A and
    // F.
    if (answer[wire] != wire) pairs.emplace_back('A' + wire, 'A' + answer[wire]);
  }
  return pairs;
}

void Connect(Player& player, Pair pair) {
  const auto [wire, plug] = pair;
  OpenLid(player, LidSide::Bottom);
  player.Tap(fmt::format("Wire {}", wire));
  player.Tap(fmt::format("Plug {}", plug));
  // Two taps made do not prove a connection, so this waits until the board's own table has it.
  player.WaitUntil(fmt::format("wire {} to be in plug {}", wire, plug), [&pair] {
    return PlugDraggingComp::me->AlphabetDic[pair.first - 'A'] == pair.second - 'A';
  });
}

// Leaves the desk ready for Solve: the receipt is read, the memo is closed, and the ruler is taken
// out if the bottom lid is still locked.
void TakeClue(Player& player) {
  GoToPage(player, EpisodeAt(Desk().CurrentEpisode).LandingPage());
  player.Tap("Receipt");
  Settle(player);
  player.Tap("Memo/Close");
  Settle(player);
  if (LidComp::me->IsBottomLocked) OpenTool(player, "TOOL_RULER");
}

void Solve(Player& player) {
  const std::vector<Pair> pairs = TruePairs(Desk().CurrentEpisode);
  // Takes the first pairs in the order of their wires. Settling after each one reads away whatever
  // the connection has set off, which could keep the next tap from its wire.
  for (int i = 0; i < kPairsToSolve; ++i) {
    Connect(player, pairs[i]);
    Settle(player);
  }
  if (!Desk().IsSolved) throw PlayerError("Five true pairs have not solved the episode");
}

void GoToReward(Player& player) {
  GoToPage(player, Desk().GetFullPage());
  player.Tap("TOOL_ALBUM");
  player.WaitUntil("the album", [] { return !Desk().lastPageIsWaiting; });
  Settle(player);
}

void TakeReward(Player& player) {
  // In the prologue there is no picture to open, and the way back down is taken at once.
  if (Desk().CurrentEpisode != MainSceneControl::PROLOGUE) {
    player.Tap("Slot 0");
    player.Tap("PictureView/Close");
    Settle(player);
  }
  player.Tap("arrow_down");
  Settle(player);
}

void FitPieces(Player& player) {
  // Slots 2 and 3 take pieces 12 and 13. The drag is by the distance from piece to slot, so it
  // does not matter that the piece is held by its corner.
  for (const int slot : {2, 3}) {
    const std::string piece = fmt::format("Piece {}", slot + 10);
    player.Drag(piece + "/Corner",
                player.PlaceOf(fmt::format("Slot {}", slot)) - player.PlaceOf(piece));
  }
}

std::string BoardShows() {
  // CurrentNum is a place in this string, so its order must match that of the cards: 0 is A, 25 is
  // Z and 26 is the slash that CardsOf fills up with. Wide characters make the long dash count as
  // one.
  constexpr std::u32string_view kFaces = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ/?!.,'\"'\"—-:;";
  std::u32string shown;
  for (const FlipCardComp* card : AlphabetsControl::me->tmpCards())
    shown += kFaces[card->CurrentNum];
  return EncodeUtf8(shown);
}

void WaitForBoard(Player& player) {
  player.WaitUntil("the cards to stop", [] {
    // True when no card is flipping at that moment; the short wait afterwards lets the board come
    // to rest before it is read.
    return std::ranges::none_of(AlphabetsControl::me->tmpCards(), &FlipCardComp::IsFlipping);
  });
  player.Wait(0.2f);
}

}  // namespace oska
