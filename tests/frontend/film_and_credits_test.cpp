/*
 * Runs the ending film and the credits against the game's clock, checking captions, music volume
 * and the moment each scene gives way to the next. Times are absolute where the scene starts with
 * the player, and measured from an event elsewhere. The credits behave in two ways, chosen by
 * IsEndingOn: reached from the title they wait for the back button, and at the end of the game
 * they move on alone.
 */
#include <gtest/gtest.h>

#include "core/sound_controller.h"
#include "episode/subtitle_comp.h"
#include "frontend/at_title.h"
#include "frontend/credits_control.h"
#include "frontend/video_scene_control.h"
#include "support/moves.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

// Looked up on the stage each time, so it can only be used while the credits are the scene.
const CreditsControl& Credits(Player& player) {
  return *player.engine().stage().root().Get<CreditsControl>();
}

std::string Caption() {
  const Label& text = *SubtitleComp::me->SubText;
  // Hidden text counts as no caption, since the label may still hold the last one.
  return Visibility(text.node()) > 0 ? text.text() : "";
}

std::string CaptionOf(const std::string& term) { return WithoutLineBreaks(Translate(term)); }

// Waits up to a point on the clock instead of for a length, so overruns of earlier waits do not
// add up. The time must still lie ahead.
void WaitTill(Player& player, double time) { player.Wait(static_cast<float>(time - Clock::Now())); }

TEST(EndingFilm, KeepsItsOwnTimeWhateverIsPressedAndEvenWithoutTheFilm) {
  Player player({.firstScene = "Video"});
  // A name that no film has. The captions and the scene change must keep their times without a
  // picture, with one line in the log.
  VideoSceneControl::me->EndingVideo = "mislaid";
  const AudioSource& music = *SoundController::me->node().Get<AudioSource>();
  for (const auto& [time, term] :
       {std::pair{10.5, "VIDEO_1"}, {15.5, "VIDEO_3"}, {33.0, "VIDEO_7"}}) {
    WaitTill(player, time);
    EXPECT_EQ(Caption(), CaptionOf(term));
    // Both a tap and the back key are tried after each caption; the later times show that neither
    // skips anything.
    player.TapAt({});
    player.PressBack();
  }
  WaitTill(player, 34);
  EXPECT_EQ(Caption(), "");
  // The music is at a quarter of its full 0.125 here and is back to full by the credits.
  EXPECT_FLOAT_EQ(music.volume.Get(), 0.125f / 4);
  EXPECT_EQ(player.CountLogged("mislaid"), 1);

  player.WaitForScene("Credits", 60);
  EXPECT_NEAR(Clock::Now(), 76.5, kFewFrames);
  EXPECT_NEAR(music.volume.Get(), 0.125f, 0.001f);
  EXPECT_TRUE(Game().IsEndingOn);
}

TEST(EndingFilm, HasNoCaptionsWithSubtitlesOff) {
  Player player({.firstScene = "Video", .preferences = {{"Subtitle", 0}}});
  WaitTill(player, 10.5);
  EXPECT_EQ(Caption(), "");
}

TEST(Credits, StopAtTheBackButtonAndReturnToATitleWhoseMusicPlaysOn) {
  Player player(AtTitle());
  player.Tap("MENU_CREDITS");
  player.WaitForScene("Credits");
  // 21 seconds in all: the lead-in, two pages of 6 seconds, and then well into the third.
  player.Wait(4 + 2 * 6 + 5);
  WaitForBoard(player);
  const std::string thirdPage = BoardShows();
  EXPECT_EQ(SubtitleComp::me->SubText->text(), CaptionOf("CREDITS_3"));
  player.Tap("MENU_BACK");
  // Just short of the 4.1 seconds that leaving takes, so the page is compared while the credits
  // are still up.
  player.Wait(4);
  EXPECT_EQ(BoardShows(), thirdPage);

  EXPECT_EQ(SettledPanel(player), "First");
  // Heard once over the whole trip: the title did not start its track again.
  EXPECT_EQ(player.CountHeard("track_0"), 1);
  EXPECT_TRUE(SoundController::me->node().Get<AudioSource>()->IsPlaying());
  EXPECT_FALSE(Game().IsFromCredits);
}

TEST(Credits, FromTheTitleRestAtTheEndOfTheRoll) {
  Player player({.firstScene = "Credits"});
  const CreditsControl& credits = Credits(player);
  EXPECT_NEAR(SecondsUntil(player, [&] { return credits.AllGOs->y() > 0; }), 49, kFewFrames);
  EXPECT_EQ(player.CountLogged("RenderedHeight : "), 1);
  // The roll rises by its own height and 220 more, at 20 units a second. A height of 1000 would
  // give 1220 units in 61 seconds; the 15 seconds added show that it then stays put.
  const float rise = credits.CreditsLowText->RenderedSize().y + 220;
  player.Wait(rise / 20 + 15);
  ASSERT_EQ(player.Scene(), "Credits");
  EXPECT_FLOAT_EQ(credits.AllGOs->y(), rise);
  EXPECT_EQ(credits.CreditsLowText->text().find("<size=6>"), std::string::npos);
  player.Tap("MENU_BACK");
  EXPECT_NEAR(SecondsUntilScene(player, "Menu"), 4.1, kFewFrames);
}

TEST(Credits, AtTheEndOfTheGameOfferNoWayBackAndGoOnByThemselves) {
  // Set once the scene is up but before any time passes.
  Player player({.firstScene = "Credits"});
  Game().IsEndingOn = true;
  const float roll = (Credits(player).CreditsLowText->RenderedSize().y + 220) / 20;
  player.Wait(20);
  EXPECT_FALSE(player.CanReach("MENU_BACK"));
  player.WaitForScene("EndingAlbum", 200);
  // The start of the roll, the roll itself, the leaving and the way to the album. With a roll of
  // 61 seconds this comes to 128.1.
  EXPECT_NEAR(Clock::Now(), 56.5 + roll + 4.1 + 6.5, kFewFrames);
}

}  // namespace
}  // namespace oska
