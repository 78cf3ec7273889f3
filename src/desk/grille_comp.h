// The grille: a card with holes, laid on the memo's page 8 and turned a quarter at a time. While it
// lies on its reading spot, a subtitle translates what the holes uncover.
#pragma once

#include <array>

#include "desk/desk_tool.h"

namespace oska {

class GrilleComp : public DeskTool, public Singleton<GrilleComp> {
 public:
  explicit GrilleComp(Node& node) : DeskTool(node, TopItemSlot::Grille) {}

  Image* GrilleImage = nullptr;
  Image* grilleShadowImage = nullptr;  // does not turn, but changes its picture
  std::array<const Sprite*, 4> GrilleShadowSprites{};
  Group* MobileButtonsCG = nullptr;
  Node* CloseButtonTrans = nullptr;
  Node* RotateButtonTrans = nullptr;
  Image* RotateRed = nullptr;  // on the rotate button
  Group* SubtitleCG = nullptr;
  Label* SubtitleText = nullptr;
  Node* MemoTrans = nullptr;

  bool grilleIsOn = false;
  bool isMagnified = false;
  int currentStatus = 0;  // quarter turns clockwise

  Vec2 ReadingSpot() const;

  void OpenGrille();
  void CloseGrille();
  // Follows the memo's size.
  void MagnifyButtonClicked(bool b);
  void MoveGrilleBox(Vec2 mPos, bool mIsBegin);
  void SubTitleShowOrNot();
  void HideSubtitle();

  void CloseGrilleClicked();
  void RorateButtonClicked();

  void Start() override;

 private:
  void ChangeSizeOfGrille(bool b, bool isAnimated);
  Routine ChangeSizeOfBigGrilleIE(bool b);
  Routine CloseGrilleIE();
  Routine RotateGrilleIE();
  Routine RotateRedIE();
  void ShowSubtitle();
  void ChangeText();

  int rotated = 0;
  bool isRotating = false;
  bool subtitleIsOn = false;
};

}  // namespace oska
