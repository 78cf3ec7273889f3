// A player who stops to look at each new screen: what the parts of the whole game are played by.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "support/moves.h"

namespace oska {

class Tourist {
 public:
  Tourist(Player& player, std::function<void(const std::string&)> onScreen)
      : player_(player), onScreen_(std::move(onScreen)) {}

  // tour_screens.cpp: all that is not the desk.
  void Arrive(int language);
  void SeeTitle();
  void SeeOpening();
  void SeeEnding();

  // tour_desk.cpp.
  void PlayEpisode(int episode);

 private:
  void See(const std::string& name, float afterSeconds = 0);
  void SeeByTap(std::string_view path, const std::string& name, float afterSeconds = 1);
  // As ReadUntil and Settle, looking at each panel and each chat on the way.
  void ReadOn(std::string_view what, const Player::Condition& condition);
  void ReadOn() { ReadOn("the desk to be free", IsFree); }
  void SeeTutorial();

  void ReadPages(int last);
  void StudyClue(int episode);
  void UseTools(int episode);
  void UseGrille();
  void SeeCipherHelp();
  void LookBack();
  void SeeMenu();
  void PlugAnswer(int episode);
  void CollectReward(int episode);

  Player& player_;
  std::function<void(const std::string&)> onScreen_;
  std::set<std::string> seen_;
};

}  // namespace oska
