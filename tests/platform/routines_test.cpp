/*
 * Checks when routines, which are coroutines owned by a component, run, wait, stop and unwind.
 * Each test starts some of the fixture's routines, lets frames pass and compares trace_, where the
 * order of letters and tildes tells what ran and what was destroyed.
 */
#include <gmock/gmock.h>

#include "support/empty_scene.h"

namespace oska {
namespace {

// Routines write a letter for each step, and "~" when their locals are unwound.
class Routines : public testing::Test {
 protected:
  struct Local {
    std::string& trace;
    ~Local() { trace += '~'; }
  };

  Routine TwoSteps(char first, char second, float seconds = 1) {
    const Local local{trace_};
    trace_ += first;
    co_await Seconds(seconds);
    trace_ += second;
  }

  Routine Nested() {
    co_await TwoSteps('a', 'b');
    co_await TwoSteps('c', 'd');
  }

  // The stop comes while the routine is running, so it still gets through the first step of
  // TwoSteps and is unwound at the wait there.
  Routine StopsItself() {
    co_await NextFrame();
    owner_.StopRoutine("name");
    co_await TwoSteps('a', 'b');
  }

  Routine StartsAnother() {
    co_await NextFrame();
    owner_.StartRoutine(TwoSteps('a', 'b', 0));
  }

  Routine WaitsFor(Component& other) {
    co_await other.RunRoutine(TwoSteps('a', 'b'));
    trace_ += 'c';
  }

  // Declared before player_ so that it is destroyed after it: routines still alive at the end
  // write their "~" here.
  std::string trace_;
  Player player_;
  Node& root_ = EnterEmptyScene(player_);
  Component& owner_ = root_.AddChild("Owner").Add<Component>();
  Component& other_ = root_.AddChild("Other").Add<Component>();
};

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndResumeOnTheVeryFrame) {
  owner_.StartRoutine(Nested());
  EXPECT_EQ(trace_, "a");
  // One second is 60 frames; after 59 nothing may have moved, and on the 60th both the rest of the
  // first part and the start of the second run.
  for (int frame = 0; frame < 59; ++frame) player_.Frame();
  EXPECT_EQ(trace_, "a");
  player_.Frame();
  EXPECT_EQ(trace_, "ab~c");
}

TEST_F(Routines, OneStartedWithinAFrameHasHadThatFramesTurn) {
  owner_.StartRoutine(StartsAnother());
  // Although the inner routine waits 0 seconds, it was started during this frame and goes on only
  // in the next.
  player_.Frame();
  EXPECT_EQ(trace_, "a");
  player_.Frame();
  EXPECT_EQ(trace_, "ab~");
}

TEST_F(Routines, StoppingByNameUnwindsAllOfThatNameAndOwnerAndNoOthers) {
  owner_.StartRoutine("name", Nested());
  owner_.StartRoutine("name", TwoSteps('e', 'f'));
  owner_.StartRoutine("another", TwoSteps('g', 'h'));
  other_.StartRoutine("name", TwoSteps('i', 'j'));
  owner_.StopRoutine("name");
  // Two tildes for the two routines stopped; Nested has just one Local alive, that of its inner
  // routine.
  EXPECT_EQ(trace_, "aegi~~");
  player_.Wait(3);
  EXPECT_EQ(trace_, "aegi~~h~j~");
}

TEST_F(Routines, OneStoppedWhileItRunsEndsAtItsNextWait) {
  owner_.StartRoutine("name", StopsItself());
  player_.Wait(2);
  EXPECT_EQ(trace_, "a~");
}

TEST_F(Routines, EndWithTheirOwnerOrTheirScene) {
  owner_.StartRoutine(TwoSteps('a', 'b'));
  other_.StartRoutine(TwoSteps('c', 'd'));
  owner_.node().Destroy();
  player_.Frame();
  EXPECT_EQ(trace_, "ac~");
  EnterEmptyScene(player_);
  // Long enough for the missing "d" to have been written, had the routine outlived its scene.
  player_.Wait(2);
  EXPECT_EQ(trace_, "ac~~");
}

TEST_F(Routines, OneRunOnAnotherOwnerGoesOnWhenItsWaiterIsStopped) {
  owner_.StartRoutine("name", WaitsFor(other_));
  // Ends only the waiter: the inner routine belongs to other_ and finishes, but no "c" follows.
  owner_.StopRoutine("name");
  player_.Wait(2);
  EXPECT_EQ(std::exchange(trace_, {}), "ab~");

  // Nor is a waiter left hanging when the other has gone.
  owner_.StartRoutine(WaitsFor(other_));
  other_.node().Destroy();
  player_.Wait(0.1f);
  // The waiter goes on to "c" although "b" never ran, and well before the second was over.
  EXPECT_EQ(trace_, "a~c");
}

}  // namespace
}  // namespace oska
