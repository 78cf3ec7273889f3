// The code pad: a sheet to look things up on. Nothing in the game reads what it shows.
#pragma once

#include "desk/desk_tool.h"

namespace oska {

class OTPComp : public DeskSheet, public Singleton<OTPComp> {
 public:
  explicit OTPComp(Node& node) : DeskSheet(node, TopItemSlot::OTP) {}

  bool padIsOn = false;

  void OpenPad();
  void ClosePad();
  void MovePadBox(Vec2 mPos, bool mIsBegin) { Drag(mPos, mIsBegin); }

  void ClosePadClicked();
  void MagnifyButtonClicked(bool b);
};

}  // namespace oska
