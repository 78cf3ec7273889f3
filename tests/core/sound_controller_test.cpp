/*
 * Judges the music by two things: the order in which tracks were started, which Tracks() reads as
 * digits from the backend's list of sounds, and the volume of the one music source. Listen()
 * hurries the game along until enough tracks have started.
 */
#include "core/sound_controller.h"

#include <gtest/gtest.h>

#include "support/desk_checks.h"

namespace oska {
namespace {

constexpr float kFull = 0.125f;

AudioSource& Music() { return *SoundController::me->node().Get<AudioSource>(); }

// The numbers of the tracks started so far, as digits.
std::string Tracks(Player& player) {
  std::string tracks;
  for (const PlayedSound& sound : player.backend().Sounds()) {
    if (sound.name.starts_with("track_")) tracks += sound.name.back();
  }
  return tracks;
}

// Frames of one second let whole tracks pass quickly; the usual length is put back because later
// waits need finer steps. The count runs from the launch, not from this call.
void Listen(Player& player, std::size_t trackCount) {
  const auto usual = std::exchange(player.frameSeconds, [] { return 1.0f; });
  player.WaitUntil(
      "the next tracks", [&] { return Tracks(player).size() >= trackCount; }, 1000);
  player.frameSeconds = usual;
}

TEST(Music, AtTheDeskAlternatesUntilTheSolveAndThenRepeatsTheSolvedTrack) {
  Player player(AtEpisode(7));
  Settle(player);
  Listen(player, 3);
  EXPECT_EQ(Tracks(player), "313");

  Solve(player);
  Listen(player, 5);
  EXPECT_EQ(Tracks(player), "31322");
  EXPECT_FLOAT_EQ(Music().volume.Get(), kFull);
}

TEST(Music, LoopsAtTheTitle) {
  Player player({.firstScene = "Menu"});
  player.frameSeconds = [] { return 1.0f; };
  // A track that ended and was started again would read "00" here.
  player.Wait(400);
  EXPECT_EQ(Tracks(player), "0");
  EXPECT_TRUE(Music().IsPlaying());
}

TEST(Music, FadesOutToTheEndThoughItsSceneGoesAndThenStaysSilent) {
  Player player(AtEpisode(3));
  Settle(player);
  SoundController::me->StopBGM(4);
  player.Wait(0.5f);
  GameController::SceneChange(GameController::LANGUAGE);
  player.Wait(1.5f);
  // Two of the four seconds have passed, so (1 - 0.5) cubed leaves an eighth.
  EXPECT_NEAR(Music().volume.Get(), kFull / 8, 0.001f) << "half-way down a cubic curve";

  EXPECT_NEAR(SecondsUntil(player, [] { return !Music().IsPlaying(); }), 2.01, kFewFrames);
  player.Wait(0.5f);
  EXPECT_EQ(Tracks(player), "1");
  EXPECT_FLOAT_EQ(Music().volume.Get(), kFull);
}

TEST(Music, StartedDuringAFadeOutIsNotStoppedWithItAndIsChained) {
  Player player(AtEpisode(3));
  Settle(player);
  SoundController::me->StopBGM(4);
  player.Wait(1);
  SoundController::me->StartBGM(SoundController::kEpisodeTrack, 0);
  // This outlasts the three seconds left of the fade, whose end must not stop the new track.
  player.Wait(4);
  EXPECT_EQ(Tracks(player), "11");
  EXPECT_FLOAT_EQ(Music().volume.Get(), kFull);
  Listen(player, 3);
  EXPECT_EQ(Tracks(player), "113");
}

TEST(Music, FollowsTheSettingAtOnceAndGlidesToAShareOfIt) {
  Player player({.firstScene = "Menu", .preferences = {{"MusicIndex", 0}}});
  player.WaitUntil("the music", [] { return Music().IsPlaying(); });
  EXPECT_EQ(Music().volume.Get(), 0);

  Game().MusicIndex = 4;
  SoundController::me->VolumeChange();
  SoundController::me->VolumeChange(0.25f, 2);
  // No frame has run since the glide began, so this still sees the first call's full 0.1; two
  // seconds later a quarter of it is left.
  EXPECT_FLOAT_EQ(Music().volume.Get(), 0.1f);
  player.Wait(2);
  EXPECT_FLOAT_EQ(Music().volume.Get(), 0.025f);
}

}  // namespace
}  // namespace oska
