/*
 * Plays one seeded run: the person reaches a milestone, the monkey makes its burst, and the person
 * recovers and finishes the episode, round after round. A single Dice made from the seed serves
 * the start, the frame times, the bursts and the next milestones, so an added or moved draw
 * changes everything after it for the same seed. Any exception on the way is thrown again as a
 * PlayerError that also names the folder with the evidence.
 */
#include "programs/monkey/run.h"

#include <fstream>

#include "core/game_controller.h"
#include "programs/monkey/monkey.h"
#include "programs/monkey/starts.h"
#include "support/inspector.h"
#include "support/moves.h"

namespace oska {
namespace {

constexpr int kRounds = 2;

// The window never reports a frame as longer than 0.1 s.
std::function<float()> DrawFrameTimes(Dice& dice) {
  constexpr std::array<std::pair<float, float>, 4> kRanges{
      {{1.0f / 60, 1.0f / 60}, {0.004f, 0.04f}, {0.001f, 0.1f}, {0.1f, 0.1f}}};
  // The range is drawn once and holds for a round, while the length is drawn anew at each call.
  // The function keeps a reference to the dice, which must outlive its use.
  return [&dice, range = dice.Pick(kRanges)] { return dice.Between(range.first, range.second); };
}

void PlayRounds(Player& player, Dice& dice, Milestone milestone) {
  Inspector inspector(player);
  Person person(player);
  for (int round = 0; round < kRounds; ++round) {
    player.frameSeconds = DrawFrameTimes(dice);
    Log("Round {} begins at {}", round, milestone.name);
    person.PlayUntil(milestone.name, milestone.isReached);
    Monkey(player, dice).Burst();

    Log("The burst is over");
    person.Recover();
    // The burst may have quit the game, and then there is no desk left to finish an episode on.
    if (player.engine().HasQuit()) return;
    if (dice.OneIn(2)) person.TryTools();
    person.FinishEpisode();
    player.WaitUntil("the touch stack to be 0", [] { return Game().TouchStack == 0; });
    // The next milestone belongs to the episode just reached. Without a desk, as in the film,
    // ENDING stands in, whose milestone is reached at once.
    milestone = DrawMilestone(
        dice, MainSceneControl::me ? Desk().CurrentEpisode : MainSceneControl::ENDING);
  }
}

// In a folder of the run's own, which another run of the same seed does not touch.
std::string KeepEvidence(Player& player, std::uint32_t seed) {
  const std::filesystem::path folder = MakeTempFolder(fmt::format("oska-monkey-{}", seed));
  std::ofstream log(folder / "run.log");
  for (const std::string& line : player.LogLines()) log << line << '\n';
  player.Screenshot(folder / "screen.png");
  return fmt::format("see run.log and screen.png in {}", folder.string());
}

}  // namespace

void Run(std::uint32_t seed) {
  Dice dice(seed);
  Start start = DrawStart(dice);
  start.launch.seed = seed;
  Player player(start.launch);
  // The player is made outside the try, so that it is still alive in the handler, where its log
  // and screen are saved.
  try {
    PlayRounds(player, dice, start.milestone);
  } catch (const std::exception& error) {
    throw PlayerError(fmt::format("{}; {}", error.what(), KeepEvidence(player, seed)));
  }
}

}  // namespace oska
