// A line of a menu that shows one setting between two arrows. It is the hiding of an arrow at the
// end of the range that keeps the setting inside it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/widgets/label.h"

namespace oska {

struct SettingLine {
  Label* Text = nullptr;
  Node* LeftButton = nullptr;
  Node* RightButton = nullptr;

  // A value that has no text leaves the label as it is, with both arrows.
  void ShowChoice(int value, std::span<const std::string> texts) const;
  // `term` has a place for the step: "off", a number, or "max".
  void ShowVolume(std::string_view term, int step) const;

 private:
  void ShowArrows(int value, int last) const;
};

// What an arrow does to a setting.
void StepSetting(int& value, bool isLeft);

// The two volumes, which the title and the in-game menu both offer. A change is stored at once.
class VolumeOptions {
 public:
  SettingLine Music;
  SettingLine SFX;

  void MusicChange(bool trueForLeftFalseForRight);
  void SFXChange(bool trueForLeftFalseForRight);

 protected:
  // Also makes the music's step heard.
  void MusicTextChange() const;
  void SFXTextChange() const;
};

}  // namespace oska
