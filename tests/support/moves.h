// What a player does at the desk, each in as many taps as it takes. They look at the game to know
// what it is waiting for, as a person looks at the screen, and never call into it.
#pragma once

#include <utility>
#include <vector>

#include "desk/lid_comp.h"
#include "episode/main_scene_control.h"
#include "support/player.h"

namespace oska {

inline const MainSceneControl& Desk() { return *MainSceneControl::me; }

// A title card, a chat line, a tutorial panel or an ending is waiting for a tap anywhere.
bool IsWaitingForTap();
// No sequence is running, and nothing covers the desk or the album.
bool IsFree();

// Taps away whatever waits for a tap, until the condition holds.
void ReadUntil(Player& player, std::string_view what, const Player::Condition& condition,
               float patience = 600);
// The same until the desk is free.
void Settle(Player& player);

void OpenLid(Player& player, LidSide side);
void CloseLid(Player& player, LidSide side);
// By its key's term, such as "TOOL_RULER"; opens the top lid if need be.
void OpenTool(Player& player, std::string_view key);
// By the dots, and by the chapter wheel.
void GoToPage(Player& player, int page);
void GoToChapter(Player& player, int chapter);

// A wire's letter and its plug's.
using Pair = std::pair<char, char>;
// Every pair that is right in that episode, in the wires' order.
std::vector<Pair> TruePairs(int episode);
// Ends once the plug is in and counted.
void Connect(Player& player, Pair pair);

// From a free desk: reads on to the first secret page and takes the slip. In the prologue this also
// goes through the memo's and the ruler's tutorials, which unlock the lids.
void TakeClue(Player& player);
// From a free desk with an empty plugboard, to the landing page in plain text.
void Solve(Player& player);
// From a solved episode to the album, with the reward waiting.
void GoToReward(Player& player);
// From there to the next episode's free desk; not for episode 10.
void TakeReward(Player& player);
// Episode 10's two pieces, dragged home.
void FitPieces(Player& player);

// What the board shows just now, row after row, with "/" for a blank card.
std::string BoardShows();
void WaitForBoard(Player& player);

}  // namespace oska
