// The title: the logo and the panels stand over the calm half of the sea.
#include "build_settings.h"
#include "frontend/menu_control.h"
#include "frontend/more_button_comp.h"
#include "scenes/common/parts.h"
#include "scenes/scenes.h"

namespace oska {
namespace {

using enum MenuControl::Panel;

constexpr Vec2 kPanelRest{-120, -38};
// The height of an entry outside the first panel; the options' rows follow the same step, at 51,
// 27, 3, -21 and -45.
constexpr float kRow = 24;

// By MenuControl::Panel.
constexpr std::array<const char*, MenuControl::kPanelCount> kPanelNames{
    "First", "Options", "Language", "Resolution", "Sound", "Delete", "Quit"};

// Lives only while the title is built. The handlers it makes hold the address of the MenuControl
// and not of the builder, so they still work once the builder is gone; the menu has to outlast the
// buttons.
class TitleBuilder {
 public:
  explicit TitleBuilder(MenuControl& menu) : menu_(menu) {}

  // All the panels are made before any is filled, because the filling finds its panel's node
  // through the menu's Panels.
  void AddPanels() {
    for (std::size_t i = 0; i < kPanelNames.size(); ++i) {
      const bool isFirst = i == FirstButtonsCG;
      const Vec2 at = kPanelRest + Vec2{isFirst ? 0 : MenuControl::kSlide, 0};
      auto& group = menu_.node().AddChild(kPanelNames[i], at).Add<Group>();
      menu_.Panels[i] = &group;
      group.SetShown(isFirst);
      // No panel takes input at first, not even the one that is shown.
      group.TakeInput(false);
    }
    FillFirstPanel();
    FillOptionPanel();
    FillSettingPanels();
    FillQuestion(DeleteButtonsCG, "DELETE_QUESTION", &MenuControl::OptionDeleteYesButtonClicked);
    FillQuestion(QuitButtonsCG, "QUIT_QUESTION", &MenuControl::RealYesButtonClicked);
  }

 private:
  using Handler = void (MenuControl::*)();

  Node& PanelNode(MenuControl::Panel panel) const { return menu_.Panels[panel]->node(); }
  Action Call(Handler handler) const { return std::bind_front(handler, &menu_); }
  // Takes the panel to open, whereas Back takes the panel that holds the entry.
  Action Enter(MenuControl::Panel panel) const {
    return std::bind_front(&MenuControl::EnterClicked, &menu_, panel);
  }
  Action Back(MenuControl::Panel panel) const {
    return std::bind_front(&MenuControl::BackClicked, &menu_, panel);
  }

  // The label is its own button, so the area to press is the label's box: 160 by 30 on the first
  // panel, 160 by 24 elsewhere. Callers keep the result only where the menu has a field for the
  // entry.
  Label* AddEntry(MenuControl::Panel panel, const char* term, float y, Action onClick,
                  Color color = kIvory) const {
    const bool isLarge = panel == FirstButtonsCG;
    Label& entry = AddTerm(PanelNode(panel), term, {0, y}, {160, isLarge ? 30 : kRow},
                           {{Font::Serif, isLarge ? 18.0f : 14.0f}, color});
    entry.catchesPointer = true;
    WithHover(menu_, entry.node().Add<Button>(std::move(onClick)));
    return &entry;
  }

  // The director spreads the entries out by a further 15 each.
  void FillFirstPanel() {
    menu_.PlayButton =
        AddEntry(FirstButtonsCG, "MENU_PLAY", 36, Call(&MenuControl::PlayButtonClicked));
    menu_.OptionsButton = AddEntry(FirstButtonsCG, "MENU_OPTIONS", 20, Enter(OptionButtonsCG));
    menu_.CreditsButton =
        AddEntry(FirstButtonsCG, "MENU_CREDITS", 4, Call(&MenuControl::CreditsButtonClicked));
    menu_.QuitButton = AddEntry(FirstButtonsCG, "MENU_QUIT", -57, Enter(QuitButtonsCG));
  }

  void FillOptionPanel() {
    constexpr auto kOwn = OptionButtonsCG;
    menu_.GraphicsButton = AddEntry(kOwn, "MENU_RESOLUTION", 51, Enter(ResolutionButtonsCG));
    AddEntry(kOwn, "MENU_LANGUAGE", 27, Enter(LanguageButtonsCG));
    AddEntry(kOwn, "MENU_SOUND", 3, Enter(SoundButtonsCG));
    AddEntry(kOwn, "MENU_CHAT_AGAIN", -21, Call(&MenuControl::ChattingAgainButtonClicked));
    menu_.ResetButton = AddEntry(kOwn, "MENU_DELETE", -45, Enter(DeleteButtonsCG));
    AddEntry(kOwn, "MENU_BACK", -72, Back(kOwn), kBrass);
  }

  void FillSettingPanels() {
    menu_.Language = AddChoice(LanguageButtonsCG, &MenuControl::LanguageChange,
                               &MenuControl::OptionLanguageApplyButtonClicked);
    menu_.Resolution = AddChoice(ResolutionButtonsCG, &MenuControl::ResolutionChange,
                                 &MenuControl::OptionResolutionApplyButtonClicked);
    AddVolumeLines(PanelNode(SoundButtonsCG), menu_, 27);
    AddEntry(SoundButtonsCG, "MENU_BACK", -33, Back(SoundButtonsCG), kBrass);
  }

  // The change handler's bool is left open by std::bind_front, for the setting line to supply;
  // apply takes nothing and is bound whole. The line stands at 27, which leaves a wider gap above
  // the two entries than the 24 between them.
  SettingLine AddChoice(MenuControl::Panel panel, void (MenuControl::*change)(bool),
                        Handler apply) {
    AddEntry(panel, "MENU_APPLY", -9, Call(apply));
    AddEntry(panel, "MENU_BACK", -33, Back(panel), kBrass);
    return AddSettingLine(PanelNode(panel), "Choice", 27, std::bind_front(change, &menu_));
  }

  // Only the yes is particular to a question; the no goes back like any other back entry.
  void FillQuestion(MenuControl::Panel panel, const char* question, Handler yes) {
    AddTerm(PanelNode(panel), question, {0, 32}, {220, 50}, {{Font::Sans, 12, Align::Centre, 10}});
    AddEntry(panel, "MENU_YES", -9, Call(yes));
    AddEntry(panel, "MENU_NO", -33, Back(panel), kBrass);
  }

  MenuControl& menu_;
};

void AddMoreButton(Node& root) {
  Node& node = root.AddChild("More", {220, 115});
  auto& more = node.Add<MoreButtonComp>();
  more.InviteAddress = build::kInviteAddress;
  const auto add = [&](const char* name, const char* picture, Vec2 at,
                       void (MoreButtonComp::*handler)()) {
    // Binds the address of the component and not the lambda's own references, so the handler can
    // outlive this function.
    const Action onClick = std::bind_front(handler, &more);
    return &WithHover(more, AddPictureButton(node, name, picture, at, onClick, {30, 26})).node();
  };
  Node& link = *add("Link", "ui/link", {0, -26}, &MoreButtonComp::LinkButtonClicked);
  AddTerm(link, "MENU_COMMUNITY", {-6, -17}, {50, 10}, {{Font::Sans, 8}});
  // The group is on the link's node, so the caption under it is covered as well.
  more.SubButton2CG = &link.Add<Group>();
  // Plus and Close are put in the same place.
  more.PlusButtonGO = add("Plus", "ui/plus", {}, &MoreButtonComp::PlusButtonClicked);
  more.CloseButtonGO = add("Close", "ui/cross", {}, &MoreButtonComp::CloseButtonClicked);
}

}  // namespace

void BuildTitleScene(Node& root) {
  AddCursor(root);
  AddSeascape(root, 1);
  auto& menu = root.AddChild("Title").Add<MenuControl>();
  menu.LogoImage = &AddLogo(menu.node(), {kPanelRest.x, 72});
  TitleBuilder(menu).AddPanels();
  // Hung on the menu itself and not on a panel, so that it does not come and go with one.
  menu.DeleteDoneText = &AddTerm(menu.node(), "DELETE_DONE", kPanelRest + Vec2{0, 20}, {220, 24},
                                 {{Font::Serif, 14}});
  menu.VersionText = &AddText(menu.node(), "", {-194, -127}, {80, 10},
                              {{Font::Sans, 7, Align::Left}, kIvory.WithAlpha(0.5f)});
  AddMoreButton(root);
  // Added last, so that it lies over the rest of the title.
  menu.BlackCurtain = &AddCurtain(root);
}

}  // namespace oska
