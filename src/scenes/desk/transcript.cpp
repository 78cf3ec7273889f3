// The transcript list. It has a sheet and a button of its own, as the bar that it grows out of is
// invisible while subtitles are off.
#include "episode/script_list_control.h"
#include "episode/subtitle_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

ScriptListComp& AddRow(Node& list) {
  const float width = list.size.Get().x - 12;
  Node& node = list.AddChild("Row", {}, {width, 0});
  auto& row = node.Add<ScriptListComp>();
  row.SubtitleText = &AddText(node, "", {0, -4}, {width, 0}, {{Font::Sans, 12, Align::Left}});
  row.BottomLineImage = &AddFill(node, "Rule", kBrass.WithAlpha(0.22f), {}, {width, 0.5f});
  node.pivot.y = row.SubtitleText->node().pivot.y = 1;
  return row;
}

}  // namespace

void AddTranscript(Node& desk, SubtitleComp& bar) {
  // One line of text is too low a target for a finger.
  Button& target = AddButton(bar.node(), "Target", {0, 12}, {bar.node().size.Get().x, 40},
                             [&bar] { bar.ShowTextListClicked(); });
  WithHover(bar, target);

  Image& shade = AddCurtain(desk, "Transcript");
  shade.color.a = 0.55f;
  shade.catchesPointer = true;
  auto& list = shade.node().Add<ScriptListControl>();
  Node& sheet = AddFrame(shade.node(), kPanel, kSubtitleFoot + Vec2{0, 112}, {408, 236}).node();
  list.SR = &sheet.AddChild("List", {}, {376, 208}).Add<ScrollView>(0.0f, 0.0f);
  list.SR->thumb().color = kBrass.WithAlpha(0.6f);
  list.SR->node().Add<Hover>(ScriptListControl::OnList, ScriptListControl::OffButton);
  list.ListPrefab = AddRow;

  Button& close = AddPictureButton(sheet, "Close", "tools/close", {192, 130},
                                   [&bar] { bar.HideTextListClicked(); }, {36, 30});
  close.node().Add<Hover>(HoverHandlers::OnButton, HoverHandlers::OffButton);
  bar.CloseButton = &close.node();
}

}  // namespace oska
