// The in-game menu and its question.
#include "frontend/in_game_menu_comp.h"
#include "scenes/common/parts.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// Two of these at x -51 and 51 are together as wide as the Resume button: 51 + 96 / 2 = 99 to
// either side makes 198.
constexpr Vec2 kHalfButton{96, 25};

// The panel holds only the parts; their clicks and hovers go to `menu`. The group on the panel's
// node is returned so that the menu has one handle for the whole panel.
Group& AddMenuPanel(InGameMenuComp& menu) {
  Node& panel = menu.node().AddChild("MenuPanel");
  // The menu itself serves as the `VolumeOptions` of these lines.
  AddVolumeLines(panel, menu, 34);
  menu.Sub =
      AddSettingLine(panel, "Subtitles", -14, [&menu](bool isLeft) { menu.SubChange(isLeft); });
  AddPicture(panel, "ui/rule", {0, -33});
  WithHover(menu, AddTermButton(panel, "MENU_HELP", kEnamelButton, {-51, -55}, kHalfButton,
                                [&menu] { menu.HelpMenuClick(); }));
  WithHover(menu, AddTermButton(panel, "MENU_EXIT", kEnamelButton, {51, -55}, kHalfButton,
                                [&menu] { menu.ExitClick(); }));
  WithHover(menu, AddTermButton(panel, "MENU_RESUME", kBrassButton, {0, -86}, {198, 25},
                                [&menu] { menu.HideMenuClick(); }));
  return panel.Add<Group>();
}

// Laid over the same box as the menu panel. Yes and No take the same two columns as Help and Exit,
// 15 lower.
Group& AddExitPanel(InGameMenuComp& menu) {
  Node& panel = menu.node().AddChild("ExitPanel");
  AddTerm(panel, "EXIT_QUESTION", {0, 0}, {210, 70}, {{Font::Sans, 12, Align::Centre, 20}});
  WithHover(menu, AddTermButton(panel, "MENU_YES", kEnamelButton, {-51, -70}, kHalfButton,
                                [&menu] { menu.YesClick(); }));
  WithHover(menu, AddTermButton(panel, "MENU_NO", kBrassButton, {51, -70}, kHalfButton,
                                [&menu] { menu.NoClick(); }));
  return panel.Add<Group>();
}

}  // namespace

void AddInGameMenu(Node& root) {
  Node& node = root.AddChild("InGameMenu");
  auto& menu = node.Add<InGameMenuComp>();
  menu.BackBlack = &AddCurtain(node, "Shade");
  menu.BackBlack->color.a = 0.7f;
  // The shade takes the taps that miss the box, so they do not go through to the desk behind it.
  menu.BackBlack->catchesPointer = true;
  menu.BackBox = &AddFrame(node, kPanel, {}, {246, 236});
  menu.LogoImage = &AddLogo(node, {0, 79}, 0.75f);
  // Both panels are built at once on the same box, below the same logo.
  menu.MenuCG = &AddMenuPanel(menu);
  menu.ExitCG = &AddExitPanel(menu);
}

}  // namespace oska
