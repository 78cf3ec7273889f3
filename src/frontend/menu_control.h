// The director of the title: its reveal, its seven panels and the ways out of it
// (menu_control.cpp), and the options with the deletion of progress (menu_options.cpp).
#pragma once

#include <array>

#include "core/cursor_control.h"
#include "frontend/setting_line.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"

namespace oska {

class MenuControl : public Component,
                    public Singleton<MenuControl>,
                    public VolumeOptions,
                    public HoverHandlers {
 public:
  using Component::Component;

  // In the order in which the back key asks them.
  enum Panel : std::uint8_t {
    FirstButtonsCG,
    OptionButtonsCG,
    LanguageButtonsCG,
    ResolutionButtonsCG,
    SoundButtonsCG,
    DeleteButtonsCG,
    QuitButtonsCG,
    kPanelCount,
  };

  enum CloseSceneMode : std::uint8_t { CHAT_AGAIN = 0, QUIT = 2, APPLY_LANGUAGE, APPLY_RESOLUTION };

  // All but the first start a little to the right of their rest.
  static constexpr float kSlide = 20;

  std::array<Group*, kPanelCount> Panels{};
  Image* BlackCurtain = nullptr;
  Image* LogoImage = nullptr;
  Label* VersionText = nullptr;
  Label* PlayButton = nullptr;
  Label* OptionsButton = nullptr;
  Label* CreditsButton = nullptr;
  Label* QuitButton = nullptr;      // never shown: a phone is left by its back key
  Label* GraphicsButton = nullptr;  // never shown: a phone has one screen size
  Label* ResetButton = nullptr;
  Label* DeleteDoneText = nullptr;
  SettingLine Language;
  SettingLine Resolution;

  // An entry that leads to a deeper panel, and the way back from that panel.
  void EnterClicked(Panel panel);
  void BackClicked(Panel panel);
  void ExitButtonFromESC();

  void PlayButtonClicked() { Click(PlayIE()); }
  void CreditsButtonClicked() { Click(CreditButtonClickedIE()); }
  void ChattingAgainButtonClicked() { Click(CloseTheSceneIE(CHAT_AGAIN)); }
  void RealYesButtonClicked() { Click(CloseTheSceneIE(QUIT)); }
  void OptionLanguageApplyButtonClicked() { Click(CloseTheSceneIE(APPLY_LANGUAGE)); }
  void OptionResolutionApplyButtonClicked() { Click(CloseTheSceneIE(APPLY_RESOLUTION)); }
  void OptionDeleteYesButtonClicked() { Click(OptionDeleteYesButtonClickedIE()); }

  void LanguageChange(bool trueForLeftFalseForRight);
  void ResolutionChange(bool trueForLeftFalseForRight);

  void Awake() override;
  void Start() override { StartRoutine(Reveal()); }

 private:
  void Click(Routine routine);
  std::array<Label*, 3> Entries() const { return {PlayButton, OptionsButton, CreditsButton}; }
  void InitAllButtons();
  Routine Reveal();
  Routine ShowMenus();
  Routine DismissMenus();

  Routine Navigate(Panel from, Panel to);
  Routine Emerge(Panel panel);
  Routine Dismiss(Panel panel, float direction);

  Routine PlayIE();
  Routine CreditButtonClickedIE();
  Routine CloseTheSceneIE(CloseSceneMode i);
  Routine LeaveTitle();
  Routine FadeToBlack();

  void InitOptionTexts() const;
  void LanguageTextChange() const;
  void ResolutionTextChange() const;
  static void ApplyLanguage();
  static void ApplyResolution();
  Routine OptionDeleteYesButtonClickedIE();

  HookLoan backKeyLoan_;
  Vec2 originalLogoPos;
  float originalPlayButtonX = 0;
  float originalButtonsPosX = 0;
};

}  // namespace oska
