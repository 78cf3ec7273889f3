/*
 * Plays the game from the language choice to the title after the ending, then checks that it
 * showed its pages, released input and unlocked the achievements. The tour's shared looking
 * methods are here too: See() reports a screen once by name, and ReadOn() adds looks at cards,
 * chats and tutorial panels while reading on.
 */
#include "support/whole_game.h"

#include "core/game_controller.h"
#include "episode/front_text_control.h"
#include "messenger/chatting_canvas_control.h"
#include "messenger/tutorial_comp.h"
#include "support/tourist.h"

namespace oska {
namespace {

// A set, because a page seen twice, as when the tour goes back to the prologue, must count once.
// The player's log must not be cleared during the tour.
int CountPagesShown(const Player& player) {
  std::set<std::string> pages;
  for (const std::string& line : player.LogLines()) {
    if (line.starts_with("Current Chapter is")) pages.insert(line);
  }
  return static_cast<int>(pages.size());
}

}  // namespace

void PlayWholeGame(Player& player, int language,
                   const std::function<void(const std::string& name)>& onScreen) {
  Tourist tourist(player, onScreen);
  tourist.Arrive(language);
  tourist.SeeTitle();
  tourist.SeeOpening();
  int pages = 0;
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    tourist.PlayEpisode(episode);
    pages += EpisodeAt(episode).pageCount;
  }
  tourist.SeeEnding();

  if (CountPagesShown(player) != pages) throw PlayerError("Not every page was shown");
  if (Game().TouchStack != 0) throw PlayerError("Input is still locked at the title");
  for (int episode = 0; episode < kEpisodeCount; ++episode) {
    const std::string achievement = fmt::format("ACH_{}", episode);
    if (!AchievementService().IsUnlocked(achievement))
      throw PlayerError(achievement + " is locked");
  }
}

void Tourist::See(const std::string& name, float afterSeconds) {
  player_.Wait(afterSeconds);
  // The name is noted even when there is no one to tell. The wait above happens for a known name
  // too, so the pace stays the same.
  if (seen_.insert(name).second && onScreen_) onScreen_(name);
}

void Tourist::SeeByTap(std::string_view path, const std::string& name, float afterSeconds) {
  player_.Tap(path);
  See(name, afterSeconds);
}

void Tourist::ReadOn(std::string_view what, const Player::Condition& condition) {
  ReadUntil(player_, what, [&] {
    // The looks ride on the condition, which ReadUntil() asks as it goes. Reading on also runs in
    // scenes without a desk, such as the way to the film, where there is no tutorial to look at.
    if (MainSceneControl::me) SeeTutorial();
    return condition();
  });
}

void Tourist::SeeTutorial() {
  if (FrontTextControl::me->isInteractable)
    See(fmt::format("title-card-{}", +Desk().CurrentEpisode));

  // The overlay holds four bubbles, so every fourth line shows them all.
  const ChattingCanvasControl& chat = *ChattingCanvasControl::me;
  if (chat.isInteractable) {
    const auto pops = std::ranges::count_if(
        player_.backend().Sounds(),
        [](const PlayedSound& sound) { return sound.name.starts_with("pop_"); });
    // After eight pops the look is "chat-08"; after nine there is none until the twelfth.
    if (pops % 4 == 0) See(fmt::format("chat-{:02}", pops));
  }

  const TutorialComp& tutorial = *TutorialComp::me;
  const bool isHandDown = tutorial.Hand.ClickCursorImage->fadeAlpha() > 0;
  // While the hand shows, the panel is waiting for a certain touch and not for a tap anywhere, yet
  // it is worth a look.
  if (!tutorial.isInteractable && !isHandDown) return;
  for (const Group* panel : tutorial.Panels) {
    // Only a panel that has faded in fully counts. With the hand it has a second name, so it is
    // seen both ways.
    if (panel->alpha.Get() == 1) See(panel->node().name() + (isHandDown ? "-hand" : ""));
  }
}

}  // namespace oska
