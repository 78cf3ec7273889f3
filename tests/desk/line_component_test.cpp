/*
 * Checks how a line is drawn out point by point or all at once, and how it fades, by letting time
 * pass and then reading the renderer's points, its colour and single pixels.
 */
#include "desk/line_component.h"

#include <gmock/gmock.h>

#include "support/empty_scene.h"

namespace oska {
namespace {

// The second and third points coincide, so the path has a segment of no length at its corner.
const std::vector<Vec2> kCorner{{0, 0}, {90, 0}, {90, 0}, {90, -45}};

class DrawnLine : public testing::Test {
 protected:
  Player player_;
  LineComponent& line_ = EnterEmptyScene(player_).Add<LineComponent>();
  const std::vector<Vec2>& points_ = line_.lineRenderer.points;
};

TEST_F(DrawnLine, GrowsASegmentAtATimeWithAPauseAtEachPoint) {
  line_.StartRoutine(line_.DrawLine(kCorner, -90));
  EXPECT_THAT(points_, testing::Each(kCorner[0]));
  player_.Wait(0.5f);
  EXPECT_NEAR(points_.back().x, 90 * Eased(Ease::OutExpo, 0.5f), 0.01f);
  EXPECT_EQ(points_.back().y, 0);
  // At 1.2 seconds the tip still rests on the corner, and a single frame later it is on its way
  // down.
  player_.Wait(0.7f);
  EXPECT_EQ(points_.back(), kCorner[1]);
  player_.Frame();
  EXPECT_LT(points_.back().y, 0);
  player_.Wait(0.5f);
  EXPECT_EQ(points_, kCorner);
}

TEST_F(DrawnLine, WithoutASpeedIsThereAtOnceAndFadesItsColourAndAlphaApart) {
  line_.StartRoutine(line_.DrawLine(kCorner, 0));
  EXPECT_EQ(points_, kCorner);
  line_.ChangeLineAlpha(0.5f, 0.5f);
  // The target colour has an alpha of 0, yet 0.5 is expected: a colour fade must leave the alpha
  // to its own fade.
  line_.ChangeLineColor({1, 0, 0, 0}, 0.5f);
  player_.Wait(0.5f);
  EXPECT_EQ(line_.lineRenderer.DrawnColor(), (Color{1, 0, 0, 0.5f}));

  player_.engine().Draw();
  EXPECT_NEAR(player_.backend().PixelAt({45, 0}).r, 0.5f, 0.02f);
  EXPECT_NEAR(player_.backend().PixelAt({90, -20}).r, 0.5f, 0.02f);
  EXPECT_EQ(player_.backend().PixelAt({45, -20}).r, 0);
}

}  // namespace
}  // namespace oska
