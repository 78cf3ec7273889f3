// From the back end's events to what buttons and dragged things hear.
#include <gmock/gmock.h>

#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/scroll_view.h"
#include "support/empty_scene.h"

namespace oska {
namespace {

using Kind = InputEvent::Kind;

// Each test gets an empty scene and drives it through player_; clicks_ gathers the letters of the
// buttons that were clicked, in order.
class Pointer : public testing::Test {
 protected:
  // Writes `letter` for each click.
  Node& AddSquare(Node& parent, char letter, Vec2 at = {}) {
    Node& node = parent.AddChild({letter}, at, {40, 40});
    node.Add<HitArea>();
    node.Add<Button>([this, letter] { clicks_ += letter; });
    return node;
  }

  // Empties clicks_ as it returns it, so each call reports its own click alone, plus any left
  // unread before it.
  std::string ClickAt(Vec2 point) {
    player_.TapAt(point);
    return std::exchange(clicks_, {});
  }

  // A window of 100 units on a list of 1000.
  ScrollView& AddList() {
    auto& list = root_.AddChild("List", {}, {100, 100}).Add<ScrollView>(0, 0);
    list.content().AddChild("Row", {}, {100, 1000});
    player_.Frame();
    list.ScrollToTop();
    return list;
  }

  // Travels 50 units in ten moves and leaves the pointer down, so that the test decides how the
  // drag ends.
  void Swipe() {
    player_.Press({0, -40});
    for (int y = -35; y <= 10; y += 5) player_.MoveTo({0, static_cast<float>(y)});
  }

  // The content's y is 50 when the list is at its top, so this gives 0 there and grows as the list
  // moves on.
  static float Scrolled(const ScrollView& list) { return list.content().y() - 50; }

  std::string clicks_;
  Player player_;
  Node& root_ = EnterEmptyScene(player_);
};

TEST_F(Pointer, FlagsAndGroupsDecideWhatIsHitAndInvisibilityDoesNot) {
  struct Case {
    const char* what;
    void (*change)(Node& panel, Node& button);
    const char* clicked;
  };
  // The front square "f" lies over "b", and both reach 20 units from the centre. The click at (18,
  // 18) is therefore inside both at first, but outside a 10 by 10 clip or a square of half the
  // size. It is also outside one turned by 45 degrees, whose edge crosses the diagonal at 20 while
  // the point lies about 25.5 out. An empty result means that "f" took the click without acting on
  // it, so "b" did not get it either.
  const Case cases[] = {
      {"as it is", [](Node&, Node&) {}, "f"},
      {"invisible", [](Node& panel, Node&) { panel.group()->alpha.Set(0); }, "f"},
      {"not blocking", [](Node& panel, Node&) { panel.group()->blocksPointer = false; }, "b"},
      {"not interactable", [](Node& panel, Node&) { panel.group()->interactable = false; }, ""},
      {"inactive", [](Node& panel, Node&) { panel.active = false; }, "b"},
      {"clipped away", [](Node& panel, Node&) { panel.clips = true; }, "b"},
      {"shrunk away", [](Node& panel, Node&) { panel.scale.Set(0.5f); }, "b"},
      {"scaled to nothing", [](Node& panel, Node&) { panel.scale.Set(0); }, "b"},
      {"turned away", [](Node& panel, Node&) { panel.rotation.Set(45); }, "b"},
      {"sent back", [](Node& panel, Node&) { panel.SetSiblingIndex(0); }, "b"},
      {"not catching", [](Node&, Node& button) { button.graphic()->catchesPointer = false; }, "b"},
      {"disabled", [](Node&, Node& button) { button.Get<Button>()->SetInteractable(false); }, ""},
  };
  for (const Case& each : cases) {
    // A fresh scene per case, so that no change carries over to the next.
    Node& root = EnterEmptyScene(player_);
    AddSquare(root, 'b');
    Node& panel = root.AddChild("Panel", {}, {10, 10});
    panel.Add<Group>();
    each.change(panel, AddSquare(panel, 'f'));
    EXPECT_EQ(ClickAt({18, 18}), each.clicked) << each.what;
  }
}

TEST_F(Pointer, AClickBeginsAndEndsOnOneButton) {
  Node& left = AddSquare(root_, 'l', {-30, 0});
  AddSquare(root_, 'r', {30, 0});
  player_.DragAt({-30, 0}, {30, 0});
  player_.Press({-30, 0});
  // The pressed button goes away while the pointer is down. The release over the other button must
  // not count for it, and the next full click there must work.
  left.Destroy();
  player_.MoveTo({30, 0});
  player_.Release();
  EXPECT_EQ(clicks_, "");
  EXPECT_EQ(ClickAt({30, 0}), "r");
}

TEST_F(Pointer, TapsThatBeginAndEndBetweenTwoFramesAreEachHeldForOneAndCount) {
  AddSquare(root_, 'l', {-30, 0});
  AddSquare(root_, 'r', {30, 0});
  // All six events are queued before the first frame runs.
  for (const float x : {-30.0f, 30.0f}) {
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp, Kind::PointerGone}) {
      player_.backend().Push({kind, {x, 0}});
    }
  }
  // Each tap takes two frames, one held and one released, so the second tap waits for the third
  // frame.
  for (const bool isHeld : {true, false, true, false}) {
    player_.Frame();
    EXPECT_EQ(player_.engine().input().IsAnythingHeld(), isHeld);
  }
  EXPECT_EQ(clicks_, "lr");
}

TEST_F(Pointer, LosingFocusEndsAPressWithoutAClickAndADragWhereItIs) {
  const ScrollView& list = AddList();
  AddSquare(root_, 'b', {100, 0});
  player_.Press({100, 0});
  player_.backend().Push({Kind::FocusLost});
  player_.Frame();
  EXPECT_FALSE(player_.engine().input().IsAnythingHeld());
  player_.Release();
  EXPECT_EQ(clicks_, "");

  Swipe();
  player_.Wait(0.5f);
  player_.backend().Push({Kind::FocusLost});
  player_.Frame();
  // Would scroll 30 units further if the drag were still on.
  player_.MoveTo({0, 40});
  EXPECT_EQ(Scrolled(list), 50);
}

TEST_F(Pointer, AFlungListGlidesToRestAndOneThatWasHeldStillDoesNot) {
  const ScrollView& list = AddList();
  Swipe();
  // The pause before the release lets the speed of the swipe die away, so the list stays at the 50
  // units it was dragged.
  player_.Wait(0.5f);
  player_.Release();
  player_.Wait(1);
  EXPECT_EQ(Scrolled(list), 50);

  Swipe();
  player_.Release();
  player_.Wait(3);
  const float rest = Scrolled(list);
  // The second swipe drags from 50 to 100, so more than 80 units must come from the glide.
  EXPECT_GT(rest, 180);
  player_.Wait(1);
  EXPECT_EQ(Scrolled(list), rest);
}

TEST_F(Pointer, ATouchCatchesAGlidingListAndItStopsAtBothEnds) {
  const ScrollView& list = AddList();
  Swipe();
  player_.Release();
  player_.Press({});
  const float caught = Scrolled(list);
  player_.Release();
  player_.Wait(1);
  EXPECT_EQ(Scrolled(list), caught);

  // The content is 1000 long and the window 100, so the far end is at 900. Each scroll asks for
  // far more than that and must stop exactly at its end.
  for (const auto& [notches, end] : {std::pair{-100.0f, 900.0f}, {100.0f, 0.0f}}) {
    player_.backend().Push({.kind = Kind::Scroll, .notches = notches});
    player_.Frame();
    EXPECT_EQ(Scrolled(list), end);
  }
}

}  // namespace
}  // namespace oska
