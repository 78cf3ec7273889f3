// The two lids. Each carries the handle that opens it, and covers the tab that closes it.
#include "desk/lid_comp.h"
#include "frontend/in_game_menu_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// `area`, `handle` and `tab` are all given as places on the desk, even though the handle becomes a
// child of the lid; AddLid does the conversion.
struct LidLayout {
  LidSide side;
  const char* name;
  const char* picture;
  Rect area;
  const char* handlePicture;
  Rect handle;
  const char* tabPicture;
  Rect tab;
};

constexpr LidLayout kTop{
    LidSide::Top,     "TopLid",   "desk/lid_top",  Rect::Around({0, 122}, {480, 26}),
    "desk/handle_up", kTopHandle, "desk/tab_down", Rect::Around({218, 124}, {40, 26}),
};
constexpr LidLayout kBottom{
    LidSide::Bottom,    "BottomLid",
    "desk/lid_bottom",  Rect::Around({29, -83}, {418, 108}),
    "desk/handle_down", Rect::Around({0, -42}, {80, 26}),
    "desk/tab_up",      Rect::Around({212, -123}, {44, 24}),
};

Node& AddLid(LidComp& lids, const LidLayout& layout, std::vector<Button*>& buttons) {
  const LidSide side = layout.side;
  Node& holder = lids.node().AddChild(layout.name);
  // The tab belongs to the holder and not to the lid, so it stays put when the lid moves. It is
  // added first, so that the lid lies over it.
  Button& tab = AddPictureButton(
      holder, "Close", layout.tabPicture, layout.tab.Centre(),
      [&lids, side] { lids.CloseTheBoardClick(side); }, layout.tab.Size());
  Node& lid = holder.AddChild("Lid", layout.area.Centre(), layout.area.Size());
  lid.Add<HitArea>();
  AddPicture(lid, layout.picture);
  // From the desk to the lid: the bottom handle at {0, -42}, less the lid's centre {29, -83}, is
  // at {-29, 41} on the lid.
  Button& handle = AddPictureButton(
      lid, "Open", layout.handlePicture, layout.handle.Centre() - layout.area.Centre(),
      [&lids, side] { lids.OpenTheBoardClicked(side); }, layout.handle.Size());

  // This fills the list that the caller passed in, which is the component's own for that side.
  buttons = {&handle, &tab};
  for (const Button* button : buttons) {
    button->node().Add<Hover>([&lids, side] { lids.OnButton(side); }, LidComp::OffButton);
  }
  return lid;
}

}  // namespace

void AddLids(Node& desk) {
  auto& lids = desk.AddChild("Lids").Add<LidComp>();
  lids.Lid_Top = &AddLid(lids, kTop, lids.TopLidButtons_MOBILE);
  lids.Lid_Bottom = &AddLid(lids, kBottom, lids.BottomLidButtons_MOBILE);
  // As a child of the top lid, the button goes wherever the lid goes. Its place is again counted
  // from the lid's centre: {-222, 122} becomes {-222, 0}.
  AddPictureButton(
      *lids.Lid_Top, "MenuButton", "desk/menu", kMenuButton.Centre() - kTop.area.Centre(),
      [] { InGameMenuComp::me->ShowMenuClick(); }, kMenuButton.Size());
}

}  // namespace oska
