/*
 * Checks the easing curves, the glides of Tweened values and the clips of an Animator, by moving
 * time forward in known steps. Tweens follow Clock::Advance, while clips are driven by the frames
 * of a Player.
 */
#include <gmock/gmock.h>

#include "platform/motion/animator.h"
#include "support/empty_scene.h"

namespace oska {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  // Covers the curves up to OutBounce; one added after it in the enumeration would go untested.
  for (int number = 0; number <= static_cast<int>(Ease::OutBounce); ++number) {
    SCOPED_TRACE(number);
    const auto ease = static_cast<Ease>(number);
    EXPECT_NEAR(Eased(ease, -1), 0, 1e-6);
    EXPECT_NEAR(Eased(ease, 2), 1, 1e-6);
    for (int step = 0; step < 1000; ++step) {
      const float t = 0.001f * step;
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.01f) << t;
    }
  }
}

TEST(Tween, ANewGlideTakesOverWhereTheOldOneIsAndEndsExactly) {
  Tweened<float> value;
  Tweened<float> beside;
  value.To(100, 1, Ease::Linear);
  beside.To(10, 2, Ease::Linear);
  Clock::Advance(0.5f);
  value.To(0.1f, 1, Ease::OutBack);
  // Halfway from 0 to 100, so the new glide starts at 50 and not at 100 or 0.
  EXPECT_NEAR(value.Get(), 50, 0.001f);
  Clock::Advance(0.6f);
  EXPECT_LT(value.Get(), 0) << "it overshoots";
  Clock::Advance(0.4f);
  EXPECT_EQ(value.Get(), 0.1f);

  beside.Stop();
  Clock::Advance(1);
  // Stopped after 1.5 of its 2 seconds, at 7.5 of 10, it stays there while time goes on.
  EXPECT_NEAR(beside.Get(), 7.5f, 0.001f);
}

class AnimatorClips : public testing::Test {
 protected:
  AnimatorClips() {
    const auto pose = [this](float t) { pose_ = t; };
    animator_.AddClip("a", 1, pose, [this] { ends_ += 'a'; });
    animator_.AddClip("b", 1, pose, [this] { ends_ += 'b'; });
    animator_.AddClip("then b", 1, pose, [this] { animator_.Trigger("b"); });
  }

  Player player_;
  Animator& animator_ = EnterEmptyScene(player_).Add<Animator>();
  std::string ends_;
  float pose_ = -1;
};

TEST_F(AnimatorClips, EachTriggerYieldsItsEndEventOnceAlsoWhenCutShort) {
  animator_.Trigger("a");
  player_.Wait(0.5f);
  EXPECT_NEAR(pose_, 0.5f, 0.001f);
  // Restarting "a" ends its first run, and "b" then ends the second, hence two letters before any
  // clip has run out.
  animator_.Trigger("a");
  animator_.Trigger("b");
  EXPECT_EQ(ends_, "aa");
  EXPECT_EQ(pose_, 0);
  // The second frame reaches 1.4 seconds, past the end of the clip, yet the pose gets exactly 1.
  player_.frameSeconds = [] { return 0.7f; };
  player_.Wait(5);
  EXPECT_EQ(ends_, "aab");
  EXPECT_EQ(pose_, 1);
}

TEST_F(AnimatorClips, AnEndEventCanTriggerTheNextClip) {
  animator_.Trigger("then b");
  player_.Wait(1.5f);
  EXPECT_NEAR(pose_, 0.5f, 0.001f);
  player_.Wait(2);
  EXPECT_EQ(ends_, "b");
}

}  // namespace
}  // namespace oska
