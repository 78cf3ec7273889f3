// The menu over the desk: resume, help, exit and three settings. The back key opens it, and never
// closes it: pressed again it asks whether to leave, and a third time it leaves.
#pragma once

#include "core/cursor_control.h"
#include "frontend/setting_line.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace oska {

class InGameMenuComp : public Component,
                       public Singleton<InGameMenuComp>,
                       public VolumeOptions,
                       public HoverHandlers {
 public:
  using Component::Component;

  Image* BackBlack = nullptr;
  Image* BackBox = nullptr;
  Image* LogoImage = nullptr;
  // Both panels rest at the origin, and take each other's place.
  Group* MenuCG = nullptr;
  Group* ExitCG = nullptr;
  SettingLine Sub;

  bool isMenuOn = false;

  void ShowMenuClick();
  void HideMenuClick() { Click(HideMenuIE()); }
  void HelpMenuClick() { Click(HelpMenuIE()); }
  void ExitClick() { Click(ExitClickIE()); }
  void NoClick() { Click(NoClickIE()); }
  void YesClick();
  void SubChange(bool trueForLeftFalseForRight);
  void ShowMenuFromESC();

  void Start() override;

 private:
  void Click(Routine routine);
  void ShowMenuESC();
  void YesClickESC();
  void SubTitleTextChange() const;
  void HideAtOnce();
  void FadeBoxOut() const;

  Routine ShowMenuIE();
  Routine HideMenuIE();
  Routine HelpMenuIE();
  Routine ExitClickIE() { return Swap(MenuCG, ExitCG); }
  Routine NoClickIE() { return Swap(ExitCG, MenuCG); }
  static Routine Swap(Group* leaving, Group* entering);

  Group& CG = node().Add<Group>();
  HookLoan backKeyLoan_;
};

}  // namespace oska
