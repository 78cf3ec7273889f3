// The careless player: taps, drags, holds and keys, at any place and at any moment.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "programs/monkey/dice.h"
#include "programs/monkey/person.h"

namespace oska {

class Monkey {
 public:
  Monkey(Player& player, Dice& dice) : player_(player), dice_(dice) {}

  // Ends with the finger lifted, in the middle of whatever it has set off.
  void Burst();

 private:
  void TapAnywhere() { TapAt(dice_.Within(kCanvas)); }
  void TapControl() { TapAt(SomeControl(true)); }
  void DoubleTap();
  void TapTwo();
  void Drag();
  void Hold();
  void Back();
  void LoseFocus();
  void Pause();
  void PlaySensibly();
  void ReachForTool();
  void PlugTruePair();

  void LieInWait();
  Vec2 SomeControl(bool mustBeUncovered);
  int LikingFor(const std::string& kind);
  void TapAt(Vec2 place);
  void Press(Vec2 place);
  void Lift(Vec2 place);
  void Note(std::string_view what, Vec2 place);

  Player& player_;
  Dice& dice_;
  std::map<std::string, int> likings_;  // by kind of control: each monkey has its favourites
};

}  // namespace oska
