#include "programs/monkey/monkey.h"

#include "core/game_controller.h"
#include "programs/monkey/controls.h"
#include "support/moves.h"

namespace oska {

using Kind = InputEvent::Kind;

void Monkey::Burst() {
  struct Gesture {
    void (Monkey::*make)();
    int mostWeight;
  };
  constexpr auto kGestures = std::to_array<Gesture>({
      {&Monkey::TapAnywhere, 4},
      {&Monkey::TapControl, 40},
      {&Monkey::DoubleTap, 6},
      {&Monkey::TapTwo, 10},
      {&Monkey::Drag, 6},
      {&Monkey::Hold, 3},
      {&Monkey::Back, 1},
      {&Monkey::LoseFocus, 1},
      {&Monkey::Pause, 4},
      {&Monkey::PlaySensibly, 3},
      {&Monkey::ReachForTool, 6},
      {&Monkey::PlugTruePair, 10},
  });
  // Each burst has its own habits, and some lack a gesture altogether: an even mix would seldom
  // get far into anything.
  std::vector habits{&Monkey::TapControl};
  for (const Gesture& gesture : kGestures) {
    habits.insert(habits.end(), dice_.Roll(0, gesture.mostWeight), gesture.make);
  }
  const int patience = dice_.Pick(std::array{1, 3, 10, 10});
  for (int left = dice_.Roll(5, 150); left > 0 && !player_.engine().HasQuit(); --left) {
    if (!dice_.OneIn(patience)) LieInWait();
    (this->*dice_.Pick(habits))();
  }
}

void Monkey::DoubleTap() {
  const Vec2 place = SomeControl(true);
  TapAt(place);
  if (dice_.OneIn(2)) player_.Wait(dice_.Between(0, 0.6f));
  TapAt(place);
}

// The second is chosen before the first can cover it or take it away.
void Monkey::TapTwo() {
  const Vec2 second = SomeControl(false);
  TapControl();
  if (dice_.OneIn(2)) player_.Wait(dice_.Between(0, 0.6f));
  TapAt(second);
}

// Returns in the very first frame in which the game takes input again, since faults live in the
// gaps between locks. Reads on meanwhile.
void Monkey::LieInWait() {
  const auto isOpen = [] { return MainSceneControl::me ? IsFree() : Game().TouchStack == 0; };
  for (const double end = Clock::Now() + 4; !isOpen() && !Clock::HasReached(end);) {
    if (IsWaitingForTap()) TapAnywhere();
    player_.Frame();
  }
}

// It may end outside the canvas, as in a letterbox.
void Monkey::Drag() {
  const Vec2 from = dice_.OneIn(4) ? dice_.Within(kCanvas) : SomeControl(true);
  const Vec2 to = dice_.Within(kCanvas.Grown(dice_.OneIn(4) ? 60 : 0));
  Press(from);
  const int steps = dice_.Roll(1, 12);
  for (int step = 1; step <= steps; ++step) {
    player_.MoveTo(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    if (dice_.OneIn(40)) Back();
  }
  Lift(to);
}

void Monkey::Hold() {
  const Vec2 place = SomeControl(true);
  Press(place);
  if (dice_.OneIn(4)) Back();
  Pause();
  Lift(place);
}

void Monkey::Back() {
  Log("[{:.2f}] Monkey: back key", Clock::Now());
  player_.PressBack();
}

// With the finger down, whose release the game then never hears of.
void Monkey::LoseFocus() {
  Press(SomeControl(true));
  Log("[{:.2f}] Monkey: focus lost", Clock::Now());
  player_.backend().Push({dice_.OneIn(2) ? Kind::FocusLost : Kind::Background});
  player_.Frame();
}

void Monkey::Pause() { player_.Wait(dice_.Between(0, dice_.OneIn(3) ? 4 : 0.7f)); }

void Monkey::PlaySensibly() {
  Person person(player_);
  for (int moves = dice_.Roll(1, 12); moves > 0; --moves) person.Move();
}

// Chance alone seldom gets past the lid.
void Monkey::ReachForTool() {
  if (!IsFree()) return;
  if (LidComp::me->Lid_Top_IsOn) {
    TapAt(player_.PlaceOf("TopLid/Open"));
    player_.Wait(dice_.Between(0.4f, 0.6f));
  }
  TapAt(dice_.Pick(player_.Find("ToolBar").children())->CanvasRect().Centre());
}

// Among wrong ones, so that an episode is also solved by pulling a plug.
void Monkey::PlugTruePair() {
  if (!IsFree() || Desk().CurrentEpisode == MainSceneControl::ENDING) return;
  const auto [wire, plug] = Pair(dice_.Pick(TruePairs(Desk().CurrentEpisode)));
  const Vec2 socket = player_.PlaceOf(fmt::format("Plug {}", plug));
  TapAt(player_.PlaceOf(fmt::format("Wire {}", wire)));
  TapAt(socket);
}

// A kind is drawn first, or the dots, wires and plugs would get nearly every tap.
Vec2 Monkey::SomeControl(bool mustBeUncovered) {
  Node& root = player_.engine().stage().root();
  std::map<std::string, std::vector<Vec2>> places;
  std::vector<std::string> kinds;
  for (const Node* control : ControlsOnScreen(root)) {
    const Vec2 place = dice_.Within(control->CanvasRect());
    if (mustBeUncovered && ControlAt(root, place) != control) continue;
    const std::string kind =
        control->parent()->name() + control->name().substr(0, control->name().find(' '));
    if (!places.contains(kind)) kinds.insert(kinds.end(), LikingFor(kind), kind);
    places[kind].push_back(place);
  }
  return kinds.empty() ? dice_.Within(kCanvas) : dice_.Pick(places[dice_.Pick(kinds)]);
}

int Monkey::LikingFor(const std::string& kind) {
  constexpr std::array kLikings{1, 1, 4, 4, 30};
  return likings_.try_emplace(kind, dice_.Pick(kLikings)).first->second;
}

void Monkey::TapAt(Vec2 place) {
  Press(place);
  Lift(place);
}

void Monkey::Press(Vec2 place) {
  Note("press", place);
  player_.Press(place);
}

// Unlike Player::Release, it does not wait for the tap's lock to take hold.
void Monkey::Lift(Vec2 place) {
  Note("lift", place);
  player_.backend().Push({Kind::PointerUp, place});
  player_.backend().Push({Kind::PointerGone});
  player_.Frame();
}

void Monkey::Note(std::string_view what, Vec2 place) {
  Log("[{:.2f}] Monkey: {} at {:.0f}, {:.0f} {}", Clock::Now(), what, place.x, place.y,
      NameOfControlAt(player_.engine().stage().root(), place));
}

}  // namespace oska
