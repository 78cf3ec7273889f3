/*
 * Plays the last stretch of the game, from the solved desk to the title. Pieces 12 and 13 are
 * dragged onto pictures 2 and 3, which brings the card in slot 0; tapping that leads through the
 * video, the credits and the album's own scene. ReachThePieces() has to run before any piece is
 * dropped, and WatchTheEnding() takes over once the ending has been set off. The checks read the
 * album on screen, the shared Game() and the saved progress.
 */
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/save_control.h"
#include "desk/album_comp.h"
#include "support/moves.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

AlbumComp& Album() { return *AlbumComp::me; }

void ReachThePieces(Player& player) {
  Settle(player);
  Solve(player);
  GoToReward(player);
}

// The piece is held by its corner but moved by the distance between the two middles, so it lands
// centred on the slot, off by the miss alone. A miss of {0, 3.1f} leaves it 3.1 units too high.
void DropPiece(Player& player, int piece, int slot, Vec2 miss = {}) {
  const std::string name = fmt::format("Piece {}", piece);
  const Vec2 way = player.PlaceOf(fmt::format("Slot {}", slot)) - player.PlaceOf(name);
  player.Drag(name + "/Corner", way + miss);
}

// A picture that is still fading in counts as shown.
bool IsShown(int slot) { return Visibility(Album().ButtonCGs[slot]->node()) > 0; }

// The middle of that object as it is drawn, and as it would be with no black before it.
bool IsInSight(Player& player, std::string_view path) {
  const auto drawn = [&player, middle = player.PlaceOf(path)] {
    player.engine().Draw();
    return player.backend().PixelAt(middle);
  };
  const Color seen = drawn();
  Node& black = Album().BlackColor->node();
  // The black is left out of the second drawing only, then switched on again so that the game goes
  // on as before. Equal colours mean that it does not dim this point.
  black.active = false;
  const Color bare = drawn();
  black.active = true;
  return seen == bare;
}

// From the tower's pieces flying together.
void WatchTheEnding(Player& player) {
  const auto readOnTo = [&player](const char* scene) {
    ReadUntil(player, scene, [&] { return player.Scene() == scene; });
  };
  // The ending does not run by itself past the album's scene: the ninth picture has to be tapped
  // there before the next scene can come.
  for (const char* scene : {"Video", "Credits", "EndingAlbum"}) readOnTo(scene);
  player.Tap("Slot 9");
  for (const char* scene : {"Chatting", "Logo", "Menu"}) readOnTo(scene);
  player.WaitUntil("the title's menu", [&] { return player.CanReach("MENU_PLAY"); });
}

TEST(LastPieces, FitOnlyTheirOwnSlotsAndOnlyWithinThreeUnits) {
  Player player(AtEpisode(10));
  ReachThePieces(player);
  // The piece lands right on the middle of the wrong slot, so it is refused for the slot and not
  // for the distance. The next drop has the right slot but misses by 3.1, and the one after fits
  // at 2.9.
  DropPiece(player, 12, 3);
  DropPiece(player, 12, 2, {0, 3.1f});
  EXPECT_FALSE(IsShown(kMendedTwo) || IsShown(kMendedThree));
  DropPiece(player, 12, 2, {-2.9f, 0});
  EXPECT_TRUE(IsShown(kMendedTwo) && !IsShown(2));
  // One fitted piece must not bring the card, however long the player waits.
  player.Wait(5);
  EXPECT_FALSE(IsShown(kRewardCard));

  // Looking at a picture meanwhile does not bring the arrow that would leave them behind.
  player.Tap("Slot 5");
  player.Tap("PictureView/Close");
  Settle(player);
  EXPECT_FALSE(player.CanReach("arrow_down"));

  DropPiece(player, 13, 3);
  EXPECT_NEAR(SecondsUntil(player, [] { return IsShown(kRewardCard); }), 2.7, kFewFrames);
  // Fitting both pieces does not yet finish the episode; the 10 is saved only after the card has
  // been tapped, as the test of the whole ending shows.
  EXPECT_EQ(Saved("CHAPTER_OPEN"), 9);
}

TEST(LastPieces, CannotBeLostBeyondTheEdgeOfTheScreen) {
  Player player(AtEpisode(10));
  ReachThePieces(player);
  // The pieces are thrown towards opposite corners, and must stay where a finger can still take
  // hold of them.
  player.Drag("Piece 12/Corner", {-200, -100});
  player.Drag("Piece 13/Corner", {200, 250});
  FitPieces(player);
  EXPECT_TRUE(IsShown(kMendedTwo) && IsShown(kMendedThree));
}

TEST(LastPieces, BringOneCardWhenTheSecondIsFittedWhileTheFirstShakes) {
  Player player(AtEpisode(10));
  ReachThePieces(player);
  // Sounds from the way here would otherwise be counted below.
  player.backend().ClearSounds();
  DropPiece(player, 12, 2);
  // No finger gets past the curtain during the shake, so this drag is relayed by hand.
  Album().MoveParts(13, Album().ThreePartCG->node().position.Get(), true);
  Album().MoveParts(13, Album().ButtonCGs[3]->node().position.Get(), false);
  Album().MovingPartsEnded(13);
  Settle(player);
  EXPECT_TRUE(player.CanReach("Slot 0"));
  EXPECT_EQ(player.CountHeard("album_card"), 3) << "one for each piece, and one for the card";
}

TEST(Ending, RunsToTheTitleAndCanBePlayedAgainFromTheAlbum) {
  Player player(AtEpisode(10));
  ReachThePieces(player);
  FitPieces(player);
  player.Tap("Slot 0");
  player.WaitUntil("the tower to be whole", IsWaitingForTap);
  // The tower is already waiting for a tap, so a scene that moved on by itself would do so within
  // this time.
  player.Wait(10);
  EXPECT_EQ(player.Scene(), "Episode") << "it waits for the player";
  EXPECT_EQ(Saved("CHAPTER_OPEN"), 10);
  EXPECT_FALSE(player.CanReach("ENDING_AGAIN"));
  WatchTheEnding(player);
  // Anything left over here, such as locked input, would hinder the second run.
  EXPECT_EQ(Game().TouchStack, 0);
  EXPECT_FALSE(Game().IsEndingOn);

  player.Tap("MENU_PLAY");
  player.Tap("SKIP");
  player.WaitForScene("Episode");
  Settle(player);
  OpenTool(player, "TOOL_ALBUM");
  // Picture 1 must not offer the ending again; slot 10 does, once this picture has been closed.
  player.Tap("Slot 1");
  Settle(player);
  EXPECT_FALSE(player.CanReach("ENDING_AGAIN"));
  for (const char* control : {"PictureView/Close", "Slot 10", "ENDING_AGAIN"}) player.Tap(control);
  WatchTheEnding(player);
  EXPECT_EQ(Game().TouchStack, 0);
  // The sounds were not cleared in between, so this is one clip for each run.
  EXPECT_EQ(player.CountHeard("ending_clip"), 2);
}

TEST(EndingAlbum, LightsEveryPictureAndThenOpensOnlyTheNinthForGood) {
  Player player({.firstScene = "EndingAlbum", .progress = {{"CHAPTER_OPEN", 10}}});
  EXPECT_NEAR(SecondsUntil(player, [] { return Game().TouchStack == 0; }), 3.5 + 12.8, kFewFrames);
  EXPECT_EQ(player.CountHeard("album_card"), 10);
  EXPECT_TRUE(IsInSight(player, "Slot 9")) << "the picture to find is covered";
  for (int slot = 0; slot < kPictureSlotCount; ++slot) {
    EXPECT_EQ(player.CanReach(fmt::format("Slot {}", slot)), slot == 9) << "slot " << slot;
  }

  player.Tap("Slot 9");
  player.Wait(3);
  // Closing is tried here, and the scene must still go on to the tower's fade.
  player.TapAt(player.PlaceOf("PictureView/Close"));
  player.Press({});  // held from before it listens
  player.WaitUntil("the tower to fade", IsWaitingForTap);
  player.Wait(1);
  // A finger that was already down does not count as the tap waited for. The image stays whole
  // until the release, from which the 3.5 seconds are measured.
  EXPECT_EQ(Visibility(Album().RemoveFatherImage->node()), 1);
  player.Release();
  EXPECT_NEAR(SecondsUntilScene(player, "Chatting"), 3.5, kFewFrames);
  EXPECT_TRUE(Game().IsEndingOn);
}

}  // namespace
}  // namespace oska
