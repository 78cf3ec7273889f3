// The subtitle bar and the narration overlay.
#include "episode/front_text_control.h"
#include "episode/subtitle_comp.h"
#include "platform/widgets/blur.h"
#include "scenes/common/parts.h"

namespace oska {

SubtitleComp& AddSubtitleBar(Node& parent, Vec2 foot) {
  constexpr Vec2 kOneLine{396, 17};
  // The bar lifts itself by 5 when it starts.
  Node& node = parent.AddChild("SubtitleBar", foot - Vec2{0, 5}, kOneLine);
  SetFrame(node, kGlassBar);
  auto& bar = node.Add<SubtitleComp>();
  // The text is 16 narrower than the bar, which leaves 8 free at either end: 380 within 396.
  bar.SubText = &AddText(node, "", {}, kOneLine - Vec2{16, 0}, {{Font::Sans, 12}});
  // A pivot of 0 is the lower edge. With both there, `foot` stays where it is when the text gets
  // taller, and the bar grows upwards.
  node.pivot.y = bar.SubText->node().pivot.y = 0;
  return bar;
}

FrontTextControl& AddNarration(Node& parent) {
  Node& node = parent.AddChild("Narration", {}, kCanvasSize);
  node.Add<HitArea>();
  auto& overlay = node.Add<FrontTextControl>();
  // The blur goes in before the text, as later children lie in front; the other way round it would
  // cover the thought.
  overlay.BlurColorImage = &node.AddChild("Blur", {}, kCanvasSize).Add<Blur>();
  overlay.BlurColorImage->color = Color::Rgb(0x58666c);
  overlay.ThoughtText =
      &AddText(node, "", {0, 40}, {400, 120}, {{Font::Serif, 20, Align::Centre, 15}});
  return overlay;
}

}  // namespace oska
