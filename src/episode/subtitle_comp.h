// The subtitle bar: the page in the player's language at the desk, and the captions of the credits
// and the film. On a finished chapter a tap opens it out into the transcript list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/cursor_control.h"
#include "episode/episodes.h"
#include "platform/widgets/group.h"

namespace oska {

class SubtitleComp : public Component, public Singleton<SubtitleComp>, public HoverHandlers {
 public:
  using Component::Component;

  // At the desk. Elsewhere ShowSubtitle takes a caption's number.
  static constexpr int kCurrentPage = 100;
  static constexpr int kSolved = 0;

  Group& CG = node().Add<Group>();
  Label* SubText = nullptr;
  Node* CloseButton = nullptr;  // the transcript list's; only at the desk
  bool textListIsOn = false;

  void ShowSubtitle(int anotherString);
  void ResetAll();
  // Subtitles have been switched off, or on.
  void CloseButtonClick();
  void OnButtonClick();

  // With the bottom lid.
  void MoveDown();
  void MoveUp(bool isAniNeeded);

  void ShowTextListClicked();
  void HideTextListClicked();
  static void OnButton();

  const std::vector<std::string>& GetStringsOfCurrentChapter() const;
  static const std::vector<int>& GetSecretNumsOfCurrentChapter();

  void Awake() override { InitializeStory(); }
  void Start() override;

 private:
  void InitializeStory();
  std::string TextFor(int n) const;
  Routine ShowSubtitleIE(int n);
  Routine ShowTextListIE();
  Routine HideTextListIE();
  void TurnOff();
  void ChangeHeight(float height, Ease ease);

  std::array<std::vector<std::string>, kEpisodeCount> SubtitleStrings;
  Vec2 originalPos;
  float originalSizeDeltaY = 0;
  bool subIsOn = false;
  bool ieIsOn = false;
  bool isDown = false;
};

// Subtitles and transcript rows wrap by themselves.
std::string WithoutLineBreaks(std::string text);

}  // namespace oska
