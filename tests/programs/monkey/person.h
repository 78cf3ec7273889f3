// A sensible player who can take over in any state. Each move is chosen afresh from what the screen
// shows, so there is no script to fall out of, and a burst can break in between any two.
//
// They never leave the desk for the title: a state with no other way on is the game's fault.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "support/player.h"

namespace oska {

// Or on its way into view, or out of it.
bool IsAlbumInView();

class Person {
 public:
  explicit Person(Player& player) : player_(player) {}

  // One tap or drag toward the end of the game, or a moment's wait if there is none to make.
  void Move();
  void PlayUntil(std::string_view what, const Player::Condition& condition);

  // Reads on and closes things until the desk or the album lies clear, with input free.
  void Recover();
  // From there: every tool of an unsolved episode, and the menu, must still open.
  void TryTools();
  // From there to the next episode's desk; in the finished game, to the film.
  void FinishEpisode();

 private:
  bool Tidy();
  void LeaveScreen();
  void CloseSomething();
  void TryKey(std::string_view key, bool (*hasOpened)());

  void Advance();
  void WorkOnPuzzle();
  void WorkOnPlugboard();
  void WorkInAlbum();
  void ReplayEnding();
  void TurnTo(int page);

  std::optional<Vec2> PlaceToTouch(std::string_view path);
  // Taps the first of these that is within reach; false if none is.
  bool Tap(std::initializer_list<std::string_view> paths);
  bool Carry(std::string_view path, Vec2 by);

  Player& player_;
};

}  // namespace oska
