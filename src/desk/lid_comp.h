// The desk's two sliding lids: the top one over the tool bar, the bottom one over the plugboard.
// Locking a lid locks only its buttons; code may still move it.
#pragma once

#include <vector>

#include "core/cursor_control.h"
#include "platform/widgets/button.h"

namespace oska {

enum class LidSide : std::int8_t { Top = 1, Bottom = -1 };

class LidComp : public Component, public Singleton<LidComp>, public HoverHandlers {
 public:
  using Component::Component;

  static constexpr float kTopTravel = 28;
  static constexpr float kBottomTravel = 115;

  Node* Lid_Top = nullptr;
  Node* Lid_Bottom = nullptr;
  std::vector<Button*> TopLidButtons_MOBILE;
  std::vector<Button*> BottomLidButtons_MOBILE;

  // True while closed; they change as a move begins.
  bool Lid_Top_IsOn = true;
  bool Lid_Bottom_IsOn = true;
  bool IsTopLocked = false;
  bool IsBottomLocked = false;

  void OpenTheBoard(LidSide mTopBottom);
  // Closing the top lid puts the tools away.
  void CloseTheBoard(LidSide mTopBottom);
  // For a solve: everything is put away, and both lids close and lock.
  Routine CloseAllForAni();

  // For the next episode: closed and unlocked, without a sound.
  void ResetTopLid();
  void ResetBottomLid();

  void LockTopButtons(bool b);
  void LockBottomButtons(bool b);
  void DeleteTopLid() const { Lid_Top->active = false; }
  void ActivateTopLid() const { Lid_Top->active = true; }

  void OpenTheBoardClicked(LidSide mTopBottom);
  void CloseTheBoardClick(LidSide mTopBottom);
  void OnButton(LidSide mTopBottom) const;

  void Start() override;

 private:
  void SetClosed(LidSide side, bool isClosed);

  AudioSource& UpLidAudioSource = node().Add<AudioSource>();
  AudioSource& DownLidAudioSource = node().Add<AudioSource>();
  float originalLidTopY = 0;
  float originalLidBottomY = 0;
};

}  // namespace oska
