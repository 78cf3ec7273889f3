/*
 * Checks when a new cursor status is taken and how long the mark of a refused tap stays. Both
 * tests start a Player at episode 3 and read the state of the scene's controls directly.
 */
#include "core/cursor_control.h"

#include <gtest/gtest.h>

#include "core/mobile_indicator_comp.h"
#include "support/moves.h"

namespace oska {
namespace {

TEST(CursorStatus, IsHeldFromAScenesStartUntilItIsReleased) {
  Player player(AtEpisode(3));
  Cursor().ChangeCursorStatus(CursorStatus::Clickable);
  EXPECT_EQ(Cursor().currentCursoeStatus, CursorStatus::NoShow);

  Cursor().ShowDialogueCursorAgain();
  Cursor().ChangeCursorStatus(static_cast<CursorStatus>(10));
  // Status 10 leaves Dialogue in place, and the Clickable after it is taken, unlike the one at the
  // scene's start.
  EXPECT_EQ(Cursor().currentCursoeStatus, CursorStatus::Dialogue);
  Cursor().ChangeCursorStatus(CursorStatus::Clickable);
  EXPECT_EQ(Cursor().currentCursoeStatus, CursorStatus::Clickable);
}

TEST(XMark, StartsAgainAtEachRefusedTap) {
  Player player(AtEpisode(3));
  Settle(player);
  OpenLid(player, LidSide::Bottom);
  const Node& mark = MobileIndicatorComp::me->X_Mark->node();
  EXPECT_EQ(Visibility(mark), 0);

  player.Tap("Plug A");
  player.Wait(0.5f);
  player.Tap("Plug Q");
  // Now 1.4 seconds after the first tap but 0.9 after the second. The mark is gone 1.3 seconds
  // after a tap, so the first tap's time alone would have hidden it.
  player.Wait(0.9f);
  EXPECT_EQ(mark.position.Get(), player.PlaceOf("Plug Q"));
  EXPECT_EQ(Visibility(mark), 1);
  player.Wait(0.4f);
  EXPECT_EQ(Visibility(mark), 0);
}

}  // namespace
}  // namespace oska
