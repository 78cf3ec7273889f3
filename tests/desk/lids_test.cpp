/*
 * Drives the desk's two lids through a simulated player and checks what they cover, what moves
 * along with them and what happens to the tools when they shut. The fixture settles a player in
 * episode 9; the tests then work the lids by taps or helpers and read the outcome from the
 * controls' shared `me` instances and from the sounds heard.
 */
#include <gtest/gtest.h>

#include "desk/grille_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"
#include "episode/plug_dragging_comp.h"
#include "episode/subtitle_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

constexpr std::array kToolKeys{"TOOL_RULER", "TOOL_MEMO", "TOOL_PAD", "TOOL_GRILLE"};

// Adds up four flags that count one apiece when set, so 0 means that no tool is out and 4 that all
// four are.
int OpenTools() {
  return RulerControl::me->rulerIsOn + ReceiptComp::me->paperIsOn + OTPComp::me->padIsOn +
         GrilleComp::me->grilleIsOn;
}

// An episode that has every tool.
class Lids : public testing::Test {
 protected:
  Lids() { Settle(player_); }

  Player player_{AtEpisode(9)};
};

TEST_F(Lids, WhileClosedKeepTapsFromWhatTheyCover) {
  player_.backend().ClearSounds();
  for (const char* covered : {"TOOL_RULER", "Wire A", "Wire Z", "Plug A", "UnplugAll"}) {
    EXPECT_FALSE(player_.CanReach(covered)) << covered;
  }
  // Calls the slide button's handler directly, past the lid that would stop a tap, and still
  // expects no tool and no click.
  TopItemComp::me->ClickButton(TopItemSlot::Slide);
  EXPECT_EQ(OpenTools(), 0);
  EXPECT_EQ(player_.CountHeard("click"), 0);
}

TEST_F(Lids, TheBottomOneTakesTheSubtitleAlongAndLeavesThePlugsIn) {
  const Node& lid = *LidComp::me->Lid_Bottom;
  const Node& bar = SubtitleComp::me->node();
  // Packs the lid's height into x and the bar's into y, so that one comparison covers both.
  const Vec2 rest{lid.y(), bar.y()};

  // A new subtitle, while the bar is on its way.
  player_.Tap("BottomLid/Open");
  player_.Tap("PageWheel/Next");
  player_.Wait(0.5f);
  EXPECT_EQ((Vec2{lid.y(), bar.y()}), (rest - Vec2{115, 115}));
  EXPECT_TRUE(player_.CanReach("UnplugAll"));

  Connect(player_, {'A', 'B'});
  CloseLid(player_, LidSide::Bottom);
  EXPECT_EQ((Vec2{lid.y(), bar.y()}), rest);
  // With the lid shut, the reset must leave the pair in: entry 0 is wire A, and it still holds 1
  // for plug B.
  PlugDraggingComp::me->ResetAllButtonClicked();
  EXPECT_EQ(PlugDraggingComp::me->AlphabetDic[0], 1);
  EXPECT_EQ(player_.CountHeard("lid_open"), 1);
  EXPECT_EQ(player_.CountHeard("lid_close"), 1);
}

TEST_F(Lids, TheTopOnePutsEveryToolAwayAndItsButtonBack) {
  for (const char* key : kToolKeys) OpenTool(player_, key);
  EXPECT_EQ(OpenTools(), 4);
  CloseLid(player_, LidSide::Top);
  // The tool buttons lie under this lid, so they cannot be reached until it is open again.
  OpenLid(player_, LidSide::Top);
  Settle(player_);
  EXPECT_EQ(OpenTools(), 0);
  for (const char* key : kToolKeys) EXPECT_TRUE(player_.CanReach(key)) << key;
}

// The memo does not otherwise close while input is locked.
TEST_F(Lids, CloseAndLockAtASolveAndTheOpenMemoGoesToo) {
  OpenLid(player_, LidSide::Bottom);
  OpenTool(player_, "TOOL_MEMO");
  MainSceneControl::me->Solved();
  Settle(player_);

  EXPECT_EQ(OpenTools(), 0);
  // Tapping where the handles lie must not open the locked lids. The two closing sounds counted
  // below come from the solve.
  player_.TapAt(player_.PlaceOf("TopLid/Open"));
  player_.TapAt(player_.PlaceOf("BottomLid/Open"));
  EXPECT_TRUE(LidComp::me->Lid_Top_IsOn);
  EXPECT_TRUE(LidComp::me->Lid_Bottom_IsOn);
  EXPECT_EQ(player_.CountHeard("lid_close"), 2);
}

}  // namespace
}  // namespace oska
