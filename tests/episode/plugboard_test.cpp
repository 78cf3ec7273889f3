/*
 * Plays the plugboard through a simulated player: each test taps wires and plugs by name, lets
 * time pass, and reads the outcome from the board, the lamps, the sounds heard and the game's own
 * singletons. A connection is two taps, first the wire and then the plug, and the mapping changes
 * only once the plug is seated, so the checks depend on whether time was allowed to pass in
 * between. The fixture settles episode 1 and opens the bottom lid before a test body runs; the
 * plain tests build their own player to choose another episode or volume. The singletons belong to
 * the running game, so the helpers need a live player.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/mobile_indicator_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/plugging_ani_comp.h"
#include "episode/reverse_text_comp.h"
#include "episode/wire_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

// In episode 1 the plain letter is two on from the one shown.
constexpr std::array<Pair, 5> kTrue{{{'C', 'E'}, {'D', 'F'}, {'E', 'G'}, {'F', 'H'}, {'G', 'I'}}};

const PlugDraggingComp& Plugs() { return *PlugDraggingComp::me; }
// The letter is turned into an index, 'C' into 2, with no range check, so only 'A' to 'Z' may be
// passed.
const WireComp& Wire(char letter) { return *Plugs().WireComps[letter - 'A']; }
// A wire that is in no plug maps to its own letter, which is how the tests recognize a free one:
// PlugOf('T') is 'T' both before seating and after the pull.
char PlugOf(char wire) { return static_cast<char>('A' + Plugs().AlphabetDic[wire - 'A']); }

// Episode 1, with the plugboard open.
class Plugboard : public testing::Test {
 protected:
  Plugboard() {
    Settle(player_);
    OpenLid(player_, LidSide::Bottom);
  }

  // Takes the pairs from the front of kTrue, so a count of 4 leaves out G to I. The index is not
  // checked: the count must not exceed 5.
  void ConnectTrue(int count) {
    for (int i = 0; i < count; ++i) Connect(player_, kTrue[i]);
  }

  // This really taps the plug, so a tap that is accepted connects the waiting wire. A refusal
  // shows the cross and takes no input lock; both are required.
  bool IsRefused(std::string_view plug) {
    // Lets the cross of an earlier refusal go out. Without the wait, a call right after a refused
    // tap would read the old mark.
    player_.Wait(1.3f);
    player_.Tap(plug);
    return MobileIndicatorComp::me->X_Mark->enabled && Game().TouchStack == 0;
  }

  void ExpectOneSolveAndFreeInput() {
    // Read before any time passes: the solve has to come with the tap itself, not at the end of an
    // animation.
    EXPECT_TRUE(Desk().IsSolved);
    Settle(player_);
    // One more second after the desk has settled, so that a late second chime or a lock left
    // behind would still be counted.
    player_.Wait(1);
    EXPECT_EQ(player_.CountHeard("solved"), 1);
    EXPECT_EQ(Game().TouchStack, 0);
  }

  Player player_{AtEpisode(1)};
};

TEST_F(Plugboard, ChangesTheBoardWhenAPlugIsSeatedAndChangesItBackAtThePull) {
  const std::string plain = SettledBoard(player_);
  std::string mapped = plain;
  std::ranges::replace(mapped, 'T', 'B');
  // On a page without a T the two boards would be equal and the checks below would prove nothing.
  ASSERT_NE(mapped, plain);

  player_.Tap("Wire T");
  player_.Tap("Plug B");
  // The tap only starts the plugging. The mapping must stay as it was until the plug is seated.
  EXPECT_EQ(PlugOf('T'), 'T');
  // Called for the time it lets pass while input is locked; its result is not needed.
  SecondsLocked(player_);
  EXPECT_EQ(SettledBoard(player_), mapped);

  GoToPage(player_, 2);
  GoToPage(player_, 1);
  EXPECT_EQ(SettledBoard(player_), mapped) << "a page is laid out through the plugboard too";

  player_.Tap("Plug B");
  // No wait here, unlike after the plugging: the pull frees the wire at once.
  EXPECT_EQ(PlugOf('T'), 'T');
  EXPECT_EQ(SettledBoard(player_), plain);
  EXPECT_EQ(player_.CountHeard("plug"), 1);
  EXPECT_EQ(player_.CountHeard("unplug"), 1);
}

TEST_F(Plugboard, LetsOneWireWaitAtATime) {
  player_.Tap("Wire A");
  player_.Tap("Wire B");
  EXPECT_EQ(Wire('A').HighlightightImage->fadeAlpha(), 0);
  EXPECT_EQ(Wire('B').HighlightightImage->fadeAlpha(), 1);
  // The waiting wire is kept as an index, so 1 is B: the second tap took the place of A instead of
  // joining it.
  EXPECT_EQ(Plugs().AlphabetWaitingforConnection, 1);
  // Tapping the wire that already waits calls the connection off.
  player_.Tap("Wire B");
  EXPECT_EQ(Plugs().AlphabetWaitingforConnection, kNoWire);
}

TEST_F(Plugboard, RefusesATapThatCanDoNothing) {
  // Puts wire C into plug E, which is what makes E taken further down.
  ConnectTrue(1);
  EXPECT_TRUE(IsRefused("Plug A")) << "no wire waits";
  player_.Tap("Wire A");
  EXPECT_TRUE(IsRefused("Plug A")) << "the wire's own letter";
  EXPECT_TRUE(IsRefused("Plug E")) << "taken";
  // The refused taps before this one must leave wire A waiting, or this tap would be refused as
  // well.
  EXPECT_FALSE(IsRefused("Plug B")) << "the wire is still waiting";
}

TEST_F(Plugboard, ShowsForAMomentWhichPlugATappedWireIsIn) {
  ConnectTrue(1);
  const Image& pointer = *Plugs().PlugAniComps['E' - 'A']->PluggingImage;
  player_.Wait(3);
  player_.Tap("Wire C");
  player_.Wait(2);
  // Tapped again 2 seconds after the first tap. The pointer is then read 2 and 3 seconds after
  // this second tap, when it is at half strength and gone.
  player_.Tap("Wire C");
  player_.Wait(2);
  EXPECT_EQ(pointer.fadeAlpha(), 0.5f);
  player_.Wait(1);
  EXPECT_EQ(pointer.fadeAlpha(), 0);
}

TEST_F(Plugboard, DarkensEveryLampWhileAPairIsWrong) {
  ConnectTrue(4);
  EXPECT_EQ(Lamps(), "****.");
  Connect(player_, {'A', 'Z'});
  EXPECT_EQ(Lamps(), ".....");
  EXPECT_EQ(player_.CountLogged("There is wrong answer."), 1);
  // A to Z is wrong but is not a true pair turned round, so it darkens the lamps without bringing
  // the hint.
  EXPECT_EQ(player_.CountHeard("reverse_hint"), 0);

  player_.Tap("Plug Z");
  // The four true pairs stayed in, and pulling the wrong one is enough to light their lamps again.
  EXPECT_EQ(Lamps(), "****.");
  EXPECT_FALSE(Desk().IsSolved);
}

TEST_F(Plugboard, HintsAtAReversedPairAfterEachPluggingButNotAfterAPull) {
  const auto hints = [this] { return player_.CountHeard("reverse_hint"); };
  // The plain letter is two on, so X to Z would fit the rule, and Z to X is that pair reversed.
  Connect(player_, {'Z', 'X'});
  Connect(player_, kTrue[0]);
  EXPECT_EQ(hints(), 1) << "it is not restarted while it shows";
  EXPECT_NEAR(Visibility(ReverseTextComp::me->node()), 0.85f, 0.01f);
  player_.Wait(4);
  EXPECT_EQ(Visibility(ReverseTextComp::me->node()), 0);

  player_.Tap("Plug E");
  player_.Wait(1);
  // Z to X is still in, yet a pull alone does not bring the hint back.
  EXPECT_EQ(hints(), 1);
  Connect(player_, kTrue[0]);
  // The new pair is a true one; the hint returns because the reversed pair is still on the board
  // when a plug is seated.
  EXPECT_EQ(hints(), 2);
}

TEST_F(Plugboard, IsSolvedByPullingTheOneWrongPair) {
  Connect(player_, {'A', 'Z'});
  ConnectTrue(5);
  // Five true pairs are not enough while a wrong one is in.
  EXPECT_FALSE(Desk().IsSolved);
  player_.Tap("Plug Z");
  ExpectOneSolveAndFreeInput();
}

// At the effects' step times each sound's own factor, of which the solve's chime has the least.
// Heard at the quietest step but silence, since what is heard is held to 1.
TEST(PlugboardSounds, AreEachHeardAtTheirOwnLevel) {
  Launch launch = AtEpisode(1);
  launch.preferences.emplace_back("SFXIndex", 1);
  Player player(launch);
  Settle(player);
  OpenLid(player, LidSide::Bottom);
  Connect(player, {'Z', 'X'});  // reversed, which the hint points out
  for (const Pair& pair : kTrue) Connect(player, pair);
  // Pulling the reversed pair leaves just the true ones, which solves the episode and so gives the
  // chime to measure.
  player.Tap("Plug X");
  Settle(player);
  ASSERT_TRUE(Desk().IsSolved);
  for (const auto& [sound, factor] : {std::pair{"plug", 0.5f},
                                      {"unplug", 0.5f},
                                      {"solved", 0.25f},
                                      {"reverse_hint", 0.25f},
                                      {"lid_open", 1.0f}}) {
    std::vector<float> volumes;
    for (const PlayedSound& heard : player.backend().Sounds()) {
      if (heard.name == sound) volumes.push_back(heard.volume);
    }
    // Each() holds for an empty list, so a sound that was not played at all has to be ruled out
    // separately.
    EXPECT_THAT(volumes, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(factor)))
        << sound;
  }
}

// The pull's clip is shorter than the wait for the flourish, but nothing may depend on that.
TEST_F(Plugboard, FreesInputThoughTheFlourishOvertakesAPull) {
  ConnectTrue(1);
  player_.Tap("Plug E");
  // Starts the flourish by hand while the pull has only just begun, so that the two overlap.
  PlugDraggingComp::me->StartConnectAni();
  player_.Wait(2);
  EXPECT_EQ(Game().TouchStack, 0);
  // No wire waits after the pull, so the tap must be refused, which also shows that the desk
  // answers again.
  EXPECT_TRUE(IsRefused("Plug E"));
}

TEST_F(Plugboard, IsSolvedOncePartWayThroughUnplugAll) {
  Connect(player_, {'Z', 'A'});  // the first to be pulled
  Connect(player_, {'H', 'J'});
  ConnectTrue(5);
  player_.Tap("UnplugAll");
  // The solve falls in the middle of the pulling. The plugs that come out after it must neither
  // chime a second time nor leave input locked.
  ExpectOneSolveAndFreeInput();
}

TEST_F(Plugboard, UnplugAllFreesEveryWireWithOneSound) {
  ConnectTrue(3);
  player_.Tap("Wire A");
  player_.Tap("UnplugAll");
  // A plug takes one wire at a time, so the entries are distinct, and sorted order means that each
  // letter maps to itself.
  EXPECT_TRUE(std::ranges::is_sorted(Plugs().AlphabetDic));
  EXPECT_EQ(Plugs().AlphabetWaitingforConnection, kNoWire);
  EXPECT_EQ(Lamps(), ".....");

  // With nothing plugged in, the button only clicks: the count of pulls stays at one.
  player_.Tap("UnplugAll");
  EXPECT_EQ(player_.CountHeard("unplug"), 1);
  EXPECT_EQ(player_.backend().Sounds().back().name, "click");
}

// A hold that ran on would put out the wire of the plug's own letter.
TEST_F(Plugboard, UnplugAllStopsANewConnectionsHold) {
  Connect(player_, {'C', 'E'});
  player_.Tap("UnplugAll");
  player_.Tap("Wire E");
  player_.Wait(3);
  EXPECT_EQ(Wire('E').IdleImage->fadeAlpha(), 1);
}

// The last episode's desk turns to every page of the game, long and short, each through the
// plugboard. A wire of the page's last letter is plugged and pulled again on each.
TEST(PluggingOnEveryPage, TurnsEveryCardOfTheWiresLetterAndTurnsItBack) {
  Player player(AtEpisode(10));
  Settle(player);
  OpenLid(player, LidSide::Bottom);
  for (int chapter = 0; chapter < kEpisodeCount; ++chapter) {
    GoToChapter(player, chapter);
    for (int page = 1; page <= EpisodeAt(chapter).pageCount; ++page) {
      SCOPED_TRACE(fmt::format("page {} of log {}", page, chapter));
      GoToPage(player, page);
      const std::string shown = SettledBoard(player);
      // Searches from the end for a letter card. On a page without one, wire A is used, and the
      // expected board is then the same as the one shown.
      const auto last = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                             [](char c) { return c >= 'A' && c <= 'Z'; });
      const char wire = last == shown.rend() ? 'A' : *last;
      // The next letter, wrapping from Z to A, so T goes to U. It is never the wire's own letter,
      // which the plugboard refuses.
      const char plug = wire == 'Z' ? 'A' : static_cast<char>(wire + 1);
      std::string mapped = shown;
      std::ranges::replace(mapped, wire, plug);

      Connect(player, {wire, plug});
      Settle(player);
      EXPECT_EQ(SettledBoard(player), mapped);
      player.Tap(fmt::format("Plug {}", plug));
      Settle(player);
      // This is also what the next page relies on: each one starts with no plug in.
      EXPECT_EQ(SettledBoard(player), shown);
    }
  }
}

TEST(Lamps, BreakAsTheEpisodesGoByAndAreStillCounted) {
  // One character for each lamp: 'x' is broken, '*' lit and '.' dark. In episode 5, "xx**." is
  // four true pairs, of which two fall on broken lamps.
  for (const auto& [episode, withFourPairs] :
       {std::pair{2, "x***."}, {4, "x***."}, {5, "xx**."}, {8, "xxx*."}, {10, "xxxx."}}) {
    SCOPED_TRACE(episode);
    Player player(AtEpisode(episode));
    for (int i = 0; i < 4; ++i) {
      Settle(player);
      Connect(player, TruePairs(episode)[i]);
    }
    EXPECT_EQ(Lamps(), withFourPairs);
    Connect(player, TruePairs(episode)[4]);
    // The fifth lamp works in each of these episodes, so the last pair can still be seen to count.
    EXPECT_EQ(Lamps().back(), '*');
    EXPECT_TRUE(Desk().IsSolved);
  }
}

TEST(Lamps, CountNothingOnceTheGameIsFinished) {
  Player player(AtEpisode(MainSceneControl::ENDING));
  Settle(player);
  for (const Pair& pair : kTrue) Connect(player, pair);
  // The same five pairs solve episode 1. Here the last lamp stays dark and nothing is solved.
  EXPECT_EQ(Lamps(), "xxxx.");
  EXPECT_FALSE(Desk().IsSolved);
}

}  // namespace
}  // namespace oska
