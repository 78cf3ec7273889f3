// The title's small plus button, which unfolds a link to the game's community.
#pragma once

#include <string>

#include "core/cursor_control.h"
#include "platform/widgets/group.h"

namespace oska {

class MoreButtonComp : public Component, public Singleton<MoreButtonComp>, public HoverHandlers {
 public:
  using Component::Component;

  Node* PlusButtonGO = nullptr;
  Node* CloseButtonGO = nullptr;
  Group* SubButton2CG = nullptr;  // the link
  std::string InviteAddress;

  bool isSubOpened = false;
  bool isMoving = false;

  void ShowMoreButton();
  void HideMoreButton();
  void ResetButtonPos() { node().position.Set(originalPos); }
  Routine CloseButtonAni() { return Fold(false); }

  // Each clicks, even when it has nothing to do.
  void PlusButtonClicked();
  void CloseButtonClicked();
  void LinkButtonClicked();

  void Start() override;

 private:
  Routine PlusButtonAni() { return Fold(true); }
  Routine Fold(bool opens);
  Routine LinkIE();

  Group& ButtonCG = node().Add<Group>();
  Vec2 originalPos;
  Vec2 originalSubButton2Pos;
  bool isLinkOn = false;
};

}  // namespace oska
