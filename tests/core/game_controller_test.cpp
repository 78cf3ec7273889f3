/*
 * Checks that touch locks are counted and given back however their holder ends, and that the
 * controller itself lasts through scene changes. A TouchLock raises Game().TouchStack at once,
 * while IsTouchAvailable follows at the next frame, so the tests run a frame before they rely on
 * it. Routines that hold a lock stand in for the game's sequences and are stopped, outlived by
 * their scene's change, or ended by an error.
 */
#include "core/game_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/touch_lock.h"
#include "platform/base/fatal_error.h"
#include "support/moves.h"

namespace oska {
namespace {

// The 60 seconds outlast every wait in these tests, so the lock goes back when the routine is
// destroyed and not because it finished.
Routine HoldLock() {
  const TouchLock lock;
  co_await Seconds(60);
}

// A step of a sequence that meets a file it cannot use, after `delay` seconds.
Routine FailAfter(float delay) {
  // With a delay of 0 the routine does not suspend, and the error leaves StartRoutine itself; with
  // 0.5 it comes out of a later frame.
  if (delay > 0) co_await Seconds(delay);
  throw FatalError("Cannot read the sound album_card");
}

// The lock lives in the outer routine, so the error has to pass through the co_await and unwind
// this one too.
Routine HoldLockAndFail(float delay) {
  const TouchLock lock;
  co_await FailAfter(delay);
}

TEST(TouchStack, NestsAndIsLoggedAndShowsAtTheNextFrame) {
  Player player;
  player.Wait(3);
  // Remembers how much was logged before, so that the comparison below sees just the lines of this
  // test.
  const std::ptrdiff_t logged = std::ssize(player.LogLines());

  TouchLock outer;
  TouchLock inner;
  EXPECT_TRUE(Game().IsTouchAvailable);
  // Moving hands the raise over without a log line, and the second Release does nothing: two locks
  // give exactly two raises and two lowerings.
  TouchLock moved = std::move(inner);
  moved.Release();
  moved.Release();
  player.Frame();
  EXPECT_FALSE(Game().IsTouchAvailable);
  outer.Release();
  player.Frame();
  EXPECT_TRUE(Game().IsTouchAvailable);

  EXPECT_THAT(std::vector(player.LogLines().begin() + logged, player.LogLines().end()),
              testing::ElementsAre("Touch stack added. Current Stack is 1",
                                   "Touch stack added. Current Stack is 2",
                                   "Touch stack lowered. Current Stack is 1",
                                   "Touch stack lowered. Current Stack is 0"));
}

TEST(TouchStack, GetsItsRaiseBackFromARoutineThatIsStoppedOrEndsWithItsScene) {
  Player player;
  player.Wait(3);
  auto& holder = player.engine().stage().root().AddChild("Holder").Add<Component>();
  holder.StartRoutine("stopped", HoldLock());
  holder.StartRoutine("left behind", HoldLock());
  EXPECT_EQ(Game().TouchStack, 2);

  holder.StopRoutine("stopped");
  EXPECT_EQ(Game().TouchStack, 1);

  // Loading a scene removes the holder's node, and with it the routine that was not stopped by
  // name.
  GameController::SceneChange(GameController::LANGUAGE);
  player.Wait(3);
  EXPECT_EQ(Game().TouchStack, 0);
}

// The error goes on to `main`, which says its line; the engine is torn down on the way, and the
// sequence's lock must go back while there is still a controller to give it to.
TEST(TouchStack, IsGivenBackByASequenceThatAFatalErrorEnds) {
  for (const float delay : {0.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    Player player;
    player.Wait(3);
    auto& holder = player.engine().stage().root().AddChild("Holder").Add<Component>();
    holder.StartRoutine("outlived", HoldLock());
    EXPECT_THROW(
        {
          holder.StartRoutine("reward", HoldLockAndFail(delay));
          player.Wait(1);
        },
        FatalError);
    // The lock of the failed routine is back, and the one that "outlived" still holds is not
    // touched.
    EXPECT_EQ(Game().TouchStack, 1);
  }
}

TEST(TouchStack, KeepsTapsAndTheBackKeyOffTheDesk) {
  Player player(AtEpisode(3));
  Settle(player);
  TouchLock lock;
  player.Frame();

  // A dot does not ask about the lock itself.
  player.TapAt(player.PlaceOf("Dot 2"));
  player.PressBack();
  EXPECT_EQ(Desk().CurrentPageNum, 1);
  EXPECT_EQ(Game().TouchStack, 1);
  EXPECT_EQ(Visibility(Desk().BackBlackImage->node()), 0);

  lock.Release();
  player.TapAt(player.PlaceOf("Dot 2"));
  EXPECT_EQ(Desk().CurrentPageNum, 2);
}

TEST(GameController, LoadsNothingForANumberThatHasNoScene) {
  Player player;
  // The plus turns the enumerator into an int, so that the list has a single element type.
  for (const int scene : {-1, +GameController::PROMOTION, 12}) {
    GameController::SceneChange(scene);
    player.Frame();
    EXPECT_EQ(player.Scene(), "Language");
  }
}

TEST(GameController, OutlivesTheCopyThatComesWithTheFirstSceneAgain) {
  Player player;
  const GameController* first = GameController::me;
  // A value that a fresh controller would not have, which shows that the first object keeps its
  // state as well as its address.
  Game().IsFromCredits = true;

  GameController::SceneChange(GameController::LANGUAGE);
  player.Wait(1);
  EXPECT_EQ(GameController::me, first);
  EXPECT_TRUE(Game().IsFromCredits);
}

}  // namespace
}  // namespace oska
