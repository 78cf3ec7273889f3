/*
 * Draws the save that a run starts from and the moment at which a burst is to come. A milestone is
 * a name with a plain function that looks at the current state of the game, so it can be asked
 * again and again while the person plays toward it. DrawStart joins a random save to a first
 * milestone, and DrawMilestone also serves the later rounds, with the episode reached by then.
 */
#include "programs/monkey/starts.h"

#include "core/game_controller.h"
#include "core/settings.h"
#include "desk/receipt_comp.h"
#include "episode/plug_dragging_comp.h"
#include "programs/monkey/person.h"
#include "support/moves.h"

namespace oska {
namespace {

// Counts the wires that are out of their own plug, right or wrong: with A in plug H,
// AlphabetDic[0] is 7 and A counts.
bool HasFourPairs() {
  int pairs = 0;
  for (int wire = 0; wire < kLetterCount; ++wire) {
    if (PlugDraggingComp::me->AlphabetDic[wire] != wire) ++pairs;
  }
  return pairs >= 4;
}

// Holds from the first look, so the burst comes without any play before it.
constexpr Milestone kAtOnce{"the start", [] { return true; }};

constexpr auto kInEpisode = std::to_array<Milestone>({
    kAtOnce,
    {"the desk", IsFree},
    {"the receipt", [] { return Desk().ReceiptShown; }},
    {"the memo", [] { return ReceiptComp::me->paperIsOn; }},
    {"the plugboard", [] { return !LidComp::me->Lid_Bottom_IsOn; }},
    {"four pairs", HasFourPairs},
    {"the solving", [] { return Desk().IsSolved; }},
    {"the solved desk", [] { return Desk().IsSolved && IsFree(); }},
    {"the last page", [] { return Desk().lastPageIsWaiting; }},
    {"the way to the album", IsAlbumInView},
    {"the reward", [] { return IsAlbumInView() && IsFree(); }},
});

constexpr auto kInEnding = std::to_array<Milestone>({
    {"the film", [] { return InScene(GameController::VIDEO); }},
    {"the credits", [] { return InScene(GameController::CREDITS); }},
    {"the last album", [] { return InScene(GameController::ENDING); }},
    {"the last conversation", [] { return InScene(GameController::CHATTING); }},
});

// Those with tutorials or an ending of their own come up more often.
constexpr std::array kEpisodes{0, 0, 0, 1, 1, 2, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11};

Launch DrawSave(Dice& dice, int episode) {
  Launch launch = AtEpisode(episode, dice.Roll(0, kLanguages.size() - 1));
  // In the prologue no tutorial is entered in the save. Later each is drawn by itself, so that
  // mixtures come up which plain play may not produce.
  if (episode != MainSceneControl::PROLOGUE) {
    for (const char* tutorial : {"ITEM_12", "ITEM_13", "ITEM_14", "ITEM_15"}) {
      launch.progress.emplace_back(tutorial, dice.Roll(0, 1));
    }
  }
  for (const char* setting : {"Subtitle", "EverOTPOn", "EverGrilleOn", "RotateRed"}) {
    launch.preferences.emplace_back(setting, dice.Roll(0, 1));
  }
  return launch;
}

}  // namespace

Start DrawStart(Dice& dice) {
  const int episode = dice.Pick(kEpisodes);
  Launch launch = DrawSave(dice, episode);
  // One start in eight is on a screen before the desk: a quarter of those, 1 in 32 overall, at the
  // language screen and the rest at the menu. There the burst comes at once, on that very screen.
  if (!dice.OneIn(8)) return {launch, DrawMilestone(dice, episode)};
  launch.firstScene = dice.OneIn(4) ? "Language" : "Menu";
  return {launch, kAtOnce};
}

Milestone DrawMilestone(Dice& dice, int episode) {
  if (episode == MainSceneControl::ENDING) return kAtOnce;
  // The second roll is made in episode 10 alone. A quarter of its draws take a stage of the
  // ending, which the person reaches by finishing the episode first.
  const bool goesOn = episode == MainSceneControl::EPISODE_10 && dice.OneIn(4);
  return goesOn ? dice.Pick(kInEnding) : dice.Pick(kInEpisode);
}

}  // namespace oska
