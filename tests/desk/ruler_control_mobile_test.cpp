// No shipped scene has the smaller ruler, so these tests lay one on the desk.
#include "desk/ruler_control_mobile.h"

#include <gmock/gmock.h>

#include "scenes/common/kit.h"
#include "support/moves.h"

namespace oska {
namespace {

// Passes the window's drags on to the ruler. The flag tells the first call of a drag from those
// that follow, and the release is reported separately.
class StripRelay : public DragHandler {
 public:
  using DragHandler::DragHandler;

  void OnBeginDrag(Vec2 pointer) override { RulerControlMobile::me->MoveInnerBox(pointer, true); }
  void OnDrag(Vec2 pointer) override { RulerControlMobile::me->MoveInnerBox(pointer, false); }
  void OnEndDrag() override { RulerControlMobile::me->MovingInnerBoxEnded(); }
};

constexpr Vec2 kHintStart{-100, 20};

// Builds by hand the nodes and links that the ruler works with: the window that takes drags, the
// strip and its shadow, the hint with a sprite for each letter, and the buttons. The opening
// button is a sibling of the ruler and not its child, so it does not depend on the ruler's node
// being shown.
RulerControlMobile& AddSmallRuler(Node& tools) {
  Node& node = tools.AddChild("SmallRuler");
  auto& ruler = node.Add<RulerControlMobile>();
  Node& window = node.AddChild("Window", {}, {208, 16});
  window.Add<HitArea>();
  window.Add<StripRelay>();
  ruler.MovingPart = &window.AddChild("Letters");
  ruler.MovingPartShadow = &window.AddChild("Shadow");
  ruler.TutoGO = &node.AddChild("LetterHint", kHintStart);
  ruler.AlphabetImage = &ruler.TutoGO->AddChild("Letter").Add<Image>();
  for (int letter = 0; letter < kLetterCount; ++letter) {
    ruler.AlphabetSprites[letter] = SpriteNamed(fmt::format("board/face_{}", letter));
  }
  AddButton(node, "Help", {30, 30}, kFingerSize, [&ruler] { ruler.HelpButtonClicked(); });
  AddButton(node, "Reset", {60, 30}, kFingerSize, [&ruler] { ruler.RulerResetClicked(); });
  AddButton(node, "Close", {90, 30}, kFingerSize, [&ruler] { ruler.CloseRulerClicked(); });
  AddButton(tools, "OpenSmallRuler", {0, 80}, kFingerSize, [&ruler] { ruler.OpenRuler(); });
  return ruler;
}

class SmallRuler : public testing::Test {
 protected:
  SmallRuler() {
    Settle(player_);
    player_.Tap("OpenSmallRuler");
  }

  Player player_{AtEpisode(3)};
  // Has to be declared after the player, because members are initialised in that order and the
  // ruler is hung on the player's scene. Both exist by the time the constructor's body taps the
  // opening button.
  RulerControlMobile& ruler_ = AddSmallRuler(player_.Find("Tools"));
};

TEST_F(SmallRuler, StepsByEightShowsTheShiftAtTheFingerAndThenHintsAtTheLetter) {
  struct Case {
    float dragged;
    float x;
    const char* shown;
    int hinted;
  };
  // A drag is cut towards zero to whole steps of 8: 7 gives none, 12 gives one. 230 would be 28
  // steps but stops at 25, which is 200. Dragging right counts as a negative shift, and the hinted
  // letter is the number of steps to the right, or 0 after a drag to the left.
  constexpr Case kCases[] = {
      {7, 0, "0", 0},    {-7, 0, "0", 0},       {12, 8, "-1", 1},       {-12, -8, "+1", 0},
      {24, 24, "-3", 3}, {230, 200, "-25", 25}, {-230, -200, "+25", 0},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.dragged);
    player_.Drag("SmallRuler/Window", {each.dragged, 0});
    EXPECT_EQ(ruler_.MovingPart->x(), each.x);
    EXPECT_EQ(Cursor().IndicatorText->text(), each.shown);
    EXPECT_TRUE(ruler_.TutoGO->active);
    EXPECT_EQ(ruler_.AlphabetImage->sprite, ruler_.AlphabetSprites[each.hinted]);
    EXPECT_EQ(ruler_.TutoGO->x(), Along(kHintStart.x, 8, each.hinted));
    player_.Tap("SmallRuler/Reset");
    // Gives the reset time to bring the strip back to 0, since the next case's numbers assume that
    // start.
    player_.Wait(0.25f);
    EXPECT_EQ(Cursor().IndicatorText->text(), "0");
  }
}

TEST_F(SmallRuler, TheHintGoesWithTheNextMoveAndWithEachButton) {
  player_.Drag("SmallRuler/Window", {24, 0});
  // Brings the hint's letter into play, so that the check of its height below also covers what the
  // press does to it.
  ruler_.MoveAlphabet(2);
  // The press alone, without any movement, is enough to take the hint away.
  player_.Press({});
  EXPECT_FALSE(ruler_.TutoGO->active);
  EXPECT_EQ(ruler_.AlphabetImage->node().y(), 0);
  player_.Release();

  // Held as `std::string` because two character pointers could not be joined with `+` below. Close
  // has to come last: every round drags the window, and nothing here opens the ruler again.
  for (const std::string button : {"Reset", "Help", "Close"}) {
    player_.Drag("SmallRuler/Window", {24, 0});
    ASSERT_TRUE(ruler_.TutoGO->active);
    player_.Tap("SmallRuler/" + button);
    EXPECT_FALSE(ruler_.TutoGO->active) << button;
    Settle(player_);
  }
}

}  // namespace
}  // namespace oska
