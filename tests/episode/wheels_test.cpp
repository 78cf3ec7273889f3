/*
 * Taps the page and chapter wheels and the page dots, then compares what they show with the place
 * the desk should be at. The place is read from the position of the wheels' ribbons instead of the
 * desk's counters, so a wheel that moved wrongly is noticed even if the page is right.
 */
#include <gtest/gtest.h>

#include "core/palette.h"
#include "episode/page_dots_comp.h"
#include "episode/wheel_control.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

using Place = std::pair<int, int>;

// The chapter and the page, read off the wheels' ribbons.
Place WheelsShow(Player& player) {
  // Lets the ribbons come to rest before they are read.
  player.Wait(0.7f);
  const auto read = [](const WheelControl* wheel) {
    // A ribbon moves down by one pitch for each number. At -3 pitches it is 3 steps along, which
    // is page 4 if the first number is 1.
    const float steps = -wheel->NumberRibonTrans->y() / WheelControl::kNumberPitch;
    EXPECT_EQ(steps, std::round(steps));
    return wheel->FirstNumber() + static_cast<int>(steps);
  };
  return {read(Desk().ChapterWheel), read(Desk().PageWheel)};
}

// "o" is the current page, "s" a secret page, "h" a hint page and "." any other.
std::string DotsShow() {
  const PageDotsComp& dots = *PageDotsComp::me;
  std::string shown;
  for (const PageDotsComp::Dot& dot : dots.Dots) {
    // Unused dots are inactive and skipped, so the string is as long as the chapter.
    if (!dot.button->active) continue;
    const Color color = dot.image->DrawnColor();
    const char other = color == HintColor ? 'h' : '.';
    const char kind = color == SecretColor ? 's' : other;
    // The highlight wins over the colour: a secret page that is also the current one gives 'o'.
    shown += dot.image->sprite == dots.HighlightSprite ? 'o' : kind;
  }
  return shown;
}

TEST(Wheels, StepThroughPagesAndChaptersAndKnockAtTheirEnds) {
  struct Step {
    const char* button;
    Place then;
    bool knocks = false;
  };
  Player player(AtEpisode(3));
  Settle(player);
  // Each step starts where the one before it ended, so their order matters. Stepping back enters a
  // chapter at its last page, stepping forward at its first.
  for (const Step& step : std::vector<Step>{
           {"PageWheel/Previous", {3, 1}, true},
           {"PageWheel/Next", {3, 2}},
           {"ChapterWheel/Next", {3, 2}, true},
           {"Dot 7", {3, 7}},
           {"ChapterWheel/Previous", {2, 24}},
           {"PageWheel/Next", {2, 24}, true},
           {"PageWheel/Previous", {2, 23}},
           {"ChapterWheel/Previous", {1, 20}},
           {"ChapterWheel/Previous", {0, 16}},
           {"ChapterWheel/Previous", {0, 16}, true},
           {"ChapterWheel/Next", {1, 1}},
       }) {
    SCOPED_TRACE(fmt::format("{} to {}-{}", step.button, step.then.first, step.then.second));
    // The sounds are counted for this step alone.
    player.backend().ClearSounds();
    player.Tap(step.button);
    EXPECT_EQ(WheelsShow(player), step.then);
    EXPECT_EQ(SettledBoard(player), CardsOf(PlainPage(step.then.first, step.then.second)));
    // The flag counts as 1 or 0: exactly one knock at an end, and none on a real step.
    EXPECT_EQ(player.CountHeard("wheel_knock"), step.knocks);
    EXPECT_EQ(player.CountHeard("wheel_step") > 0, !step.knocks);
    EXPECT_EQ(Game().TouchStack, 0);
  }
}

TEST(Wheels, GoNoFurtherThanThePrologueAtFirstOrChapterTenAtLast) {
  for (const auto& [episode, last] : {std::pair{0, 0}, {MainSceneControl::ENDING, 10}}) {
    Player player(AtEpisode(episode));
    Settle(player);
    EXPECT_EQ(WheelsShow(player), Place(0, 1));
    GoToChapter(player, last);
    player.Tap("ChapterWheel/Next");
    // A knock also holds input for a moment, although the wheel goes nowhere.
    EXPECT_NEAR(SecondsLocked(player), 0.48, kFewFrames);
    EXPECT_EQ(WheelsShow(player), Place(last, 1));
  }
}

TEST(PageDots, MarkTheCurrentTheSecretAndTheHintPagesOfTheChapter) {
  Player player(AtEpisode(3));
  Settle(player);
  EXPECT_EQ(DotsShow(), "o...........s..hssss.s.hssss");
  GoToChapter(player, 1);
  // Chapter 1 is entered from above and so stands on its last page; chapter 2 is then entered from
  // below and stands on its first.
  EXPECT_EQ(DotsShow(), ".....h........ssssso");
  GoToChapter(player, 2);
  EXPECT_EQ(DotsShow(), "o.........s.sssssssss..h");
}

}  // namespace
}  // namespace oska
