// What the ruler, the memo, the pad and the grille do alike.
#include <gmock/gmock.h>

#include "desk/top_item_comp.h"
#include "support/moves.h"

namespace oska {
namespace {

// The name finds the tool's own node and its buttons, the key finds the button that opens it, and
// the handle is where a finger can drag it.
struct ToolCase {
  std::string name;
  const char* key;
  TopItemSlot slot;
  Vec2 handle;  // from its middle
};

void PrintTo(const ToolCase& tool, std::ostream* out) { *out << tool.name; }

const ToolCase kRulerCase{"Ruler", "TOOL_RULER", TopItemSlot::Slide, {-100, 28}};
const ToolCase kMemoCase{"Memo", "TOOL_MEMO", TopItemSlot::Paper};
const ToolCase kPadCase{"Pad", "TOOL_PAD", TopItemSlot::OTP};
const ToolCase kGrilleCase{"Grille", "TOOL_GRILLE", TopItemSlot::Grille};

class EveryTool : public testing::TestWithParam<ToolCase> {
 protected:
  EveryTool() {
    Settle(player_);
    OpenTool(player_, tool_.key);
  }

  // A tool and the button that opens it are never both in view: one shows exactly when the other
  // does not. The half second lets the opening or closing finish before anything is read.
  void ExpectOpen(const char* when, bool isOpen) {
    SCOPED_TRACE(when);
    player_.Wait(0.5f);
    EXPECT_EQ(Visibility(player_.Find(tool_.name)), isOpen ? 1 : 0);
    EXPECT_EQ(player_.CanReach(tool_.name + "/Close"), isOpen);
    EXPECT_EQ(Visibility(player_.Find(tool_.key)), isOpen ? 0 : 1);
    EXPECT_EQ(TopItemComp::me->IsShown(tool_.slot), !isOpen);
  }

  const ToolCase& tool_ = GetParam();
  Player player_{AtEpisode(8)};
};

TEST_P(EveryTool, HandsItsButtonBackHoweverItIsClosed) {
  ExpectOpen("at first", true);
  player_.Tap(tool_.name + "/Close");
  ExpectOpen("closed by its button", false);

  OpenTool(player_, tool_.key);
  CloseLid(player_, LidSide::Top);
  ExpectOpen("closed by the lid", false);

  OpenTool(player_, tool_.key);
  const Vec2 handle = player_.PlaceOf(tool_.name) + tool_.handle;
  // The tool is moved before the solve, so closing is also tried away from its home place.
  player_.DragAt(handle, handle + Vec2{0, 40});  // clear of the plugboard
  ExpectOpen("opened again", true);
  Solve(player_);
  ExpectOpen("closed by a solve", false);
}

TEST_P(EveryTool, FollowsTheFingerAndComesHomeWhenItIsNextOpened) {
  const Vec2 home = player_.PlaceOf(tool_.name);
  const Vec2 by{-30, -45};
  player_.DragAt(home + tool_.handle, home + tool_.handle + by);
  // A drag may be off by rounding, whereas the place after reopening is compared exactly, since it
  // is set afresh and not dragged back.
  EXPECT_LT(Distance(player_.PlaceOf(tool_.name), home + by), 0.01f);
  player_.Tap(tool_.name + "/Close");
  OpenTool(player_, tool_.key);
  EXPECT_EQ(player_.PlaceOf(tool_.name), home);
}

INSTANTIATE_TEST_SUITE_P(Desk, EveryTool,
                         testing::Values(kRulerCase, kMemoCase, kPadCase, kGrilleCase));

using EverySheet = EveryTool;

// The alias gives these tests a suite name of their own, so they run for the memo and the pad
// alone, while the suite above runs for all four tools.
TEST_P(EverySheet, MagnifiesWithInputLockedAndReopensSmall) {
  // This reference is read again after the tool has been closed and reopened, so the node must
  // outlive the closing.
  const Node& sheet = player_.Find(tool_.name);
  const auto shows = [this](const char* button) {
    return player_.Find(tool_.name + button).active;
  };
  player_.Tap(tool_.name + "/Magnify");
  player_.Wait(0.4f);
  // At 0.4 seconds the sheet is still growing: input is locked and neither size button is active.
  // By 0.6 seconds it has reached its size and only the shrink button is offered.
  EXPECT_FALSE(IsFree() || shows("/Magnify") || shows("/Shrink"));
  player_.Wait(0.2f);
  EXPECT_EQ(sheet.scale.Get(), 1.5f);
  EXPECT_TRUE(IsFree() && player_.CanReach(tool_.name + "/Shrink"));

  player_.Tap(tool_.name + "/Close");
  OpenTool(player_, tool_.key);
  EXPECT_EQ(sheet.scale.Get(), 1);
  EXPECT_TRUE(shows("/Magnify") && !shows("/Shrink"));
}

INSTANTIATE_TEST_SUITE_P(Desk, EverySheet, testing::Values(kMemoCase, kPadCase));

}  // namespace
}  // namespace oska
