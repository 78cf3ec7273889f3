// The director of the credits: seven pages on the letter board, and then the roll. Reached from the
// title, they wait for the back button; at the end of the game they run on by themselves.
#pragma once

#include <string>

#include "core/cursor_control.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace oska {

class CreditsControl : public Component, public HoverHandlers {
 public:
  using Component::Component;

  Group* BackBlackCG = nullptr;
  Image* BackBlackImage = nullptr;
  Group* BackButtonCG_MOBILE = nullptr;
  Node* AllGOs = nullptr;    // rises to carry the roll through the screen
  Label* AndText = nullptr;  // over black, before and after the ending's credits
  Label* CreditsLowText = nullptr;

  void BackButtonClicked();

  void Awake() override;
  void Start() override { StartRoutine(OpenScene()); }

 private:
  static std::string RollText();
  Routine OpenScene();
  Routine CreditsWrite();
  Routine EndSceneIE();
  Routine ShowAndText() const;
};

}  // namespace oska
