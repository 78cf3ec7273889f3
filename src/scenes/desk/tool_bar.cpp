// The tool bar's five keys and its switch.
#include "core/palette.h"
#include "desk/top_item_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// The order is that of `TopItemSlot` from 1 on, since AddKey casts index + 1. Moving a term here
// would give its key another slot's action.
constexpr std::array kKeyTerms{"TOOL_RULER", "TOOL_ALBUM", "TOOL_MEMO", "TOOL_PAD", "TOOL_GRILLE"};

// Makes the button that clicks `slot`, stores its group with the slot, and returns the node for
// the caller to put pictures on.
Node& AddSlotButton(TopItemComp& bar, TopItemSlot slot, std::string name, Vec2 at, Vec2 size) {
  Button& button =
      AddButton(bar.node(), std::move(name), at, size, [&bar, slot] { bar.ClickButton(slot); });
  bar.At(slot).CG = &WithHover(bar, button).node().Add<Group>();
  return button.node();
}

void AddKey(TopItemComp& bar, int index) {
  const auto slot = static_cast<TopItemSlot>(index + 1);
  const char* term = kKeyTerms[index];
  // The keys touch: each is 62 wide and 62 from the next. The last is centred at -174 + 4 * 62 =
  // 74 and ends at 105, where the switch begins.
  Node& key = AddSlotButton(bar, slot, term, {Along(-174, 62, index), 122}, {62, 26});
  // Added before the key's own picture, so that the glow lies behind it.
  bar.At(slot).Highlight = &AddPicture(key, "desk/tool_key_glow");
  AddPicture(key, "desk/tool_key");
  bar.At(slot).Text =
      &AddText(key, Translate(term), {2.5f, 0}, {50, 14}, {{Font::Bold, 10.5f}, kInk});
}

void AddSwitch(TopItemComp& bar) {
  Node& toggle =
      AddSlotButton(bar, TopItemSlot::Encoded, "Switch", kSwitch.Centre(), kSwitch.Size());
  // Off comes first, and the picture below starts with it.
  bar.EncodedSprites = {SpriteNamed("desk/switch_off"), SpriteNamed("desk/switch_on")};
  bar.EncodedImage = &AddPicture(toggle, "desk/switch_off", {-2, -4});
  bar.EncodedOffText =
      &AddTerm(toggle, "SWITCH_OFF", {-31, -4}, {28, 12}, {{Font::Bold, 9, Align::Right}, kWhite});
  bar.EncodedOnText = &AddTerm(toggle, "SWITCH_ON", {28, -4}, {30, 12},
                               {{Font::Bold, 9, Align::Left}, SecretColor});
  // This label is on the bar and not on the toggle, so it is outside the switch's group, and its
  // place is counted from the desk.
  bar.At(TopItemSlot::Encoded).Text =
      &AddTerm(bar.node(), "TOOL_SWITCH", kSwitch.Centre() + Vec2{-2, 7}, {60, 10},
               {{Font::Bold, 7.5f}, kBrass});
}

}  // namespace

void AddToolBar(Node& desk) {
  auto& bar = desk.AddChild("ToolBar").Add<TopItemComp>();
  // `std::ssize` is signed, like the index that it is compared with.
  for (int index = 0; index < std::ssize(kKeyTerms); ++index) AddKey(bar, index);
  AddSwitch(bar);
}

}  // namespace oska
