// The tool bar under the top lid: five buttons that open a tool, and the switch that shows a
// finished chapter's secret page in cipher again. A button is off the bar while its tool is open.
#pragma once

#include <array>

#include "core/cursor_control.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace oska {

enum class TopItemSlot : std::uint8_t { Slide = 1, Picture, Paper, OTP, Grille, Encoded };

class TopItemComp : public Component, public Singleton<TopItemComp>, public HoverHandlers {
 public:
  using Component::Component;

  struct Slot {
    Group* CG = nullptr;
    Image* Highlight = nullptr;  // the switch has none
    Label* Text = nullptr;
    bool isBobbing = false;
  };

  Slot& At(TopItemSlot n) { return slots_[static_cast<std::size_t>(n) - 1]; }
  bool IsShown(TopItemSlot n) { return At(n).CG->blocksPointer; }

  Image* EncodedImage = nullptr;
  std::array<const Sprite*, 2> EncodedSprites{};  // off, on
  Label* EncodedOnText = nullptr;
  Label* EncodedOffText = nullptr;

  bool EncodedOn = false;
  // The album button was tapped on a solved episode: the last page waits for this.
  bool AlbumButtonClicked = false;

  void ClickButton(TopItemSlot n);
  void EncodedChange(bool nOffOn);

  void DeleteButton(TopItemSlot n, bool toUp) { StartRoutine(DeleteButtonIE(n, toUp)); }
  // All that this episode has, but the album's.
  void DeleteToolButtons(bool toUp);
  void TurnOnButton(TopItemSlot n, bool fromUp);
  // For a new episode, at once.
  void ResetAllItems();
  // After browsing the album: brings back the buttons whose tools are not open.
  Routine ResetAllItemsIE();

  // A button bobs to draw the player to it.
  void TurnOnOffPictureButton() { ToggleBobbing(TopItemSlot::Picture); }
  void TurnOnOffOTPButton() { ToggleBobbing(TopItemSlot::OTP); }
  void TurnOnOffGrilleButton() { ToggleBobbing(TopItemSlot::Grille); }
  void StopBobbing(TopItemSlot n);

  void Start() override;

 private:
  Routine DeleteButtonIE(TopItemSlot n, bool toUp);
  void OpenAlbum();
  void TurnOnSwitch();
  void ToggleBobbing(TopItemSlot n);
  Routine BobbingHint(TopItemSlot n);

  std::array<Slot, 6> slots_{};
  float originalY = 0;
};

}  // namespace oska
