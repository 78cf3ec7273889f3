// What the title and the other menus share.
#include <cmath>
#include <numbers>

#include "core/adjusters.h"
#include "core/cursor_control.h"
#include "platform/motion/animator.h"
#include "scenes/common/parts.h"

namespace oska {

// Below full light the beam stays still and gets no animator. At full light its clip triggers
// itself again on ending, so the one call at the bottom keeps it pulsing. The cosine takes its
// alpha from 1 down to 0.4 halfway and back to 1, so that the repeats join without a jump.
void AddSeascape(Node& parent, float light) {
  Node& seascape = parent.AddChild("Seascape");
  seascape.tint.Set(kWhite.Shaded(light));
  AddPicture(seascape, "prints/title");
  Image& beam = AddPicture(seascape, "prints/beam", {-36, 78.5f});
  if (light < 1) return;

  auto& animator = beam.node().Add<Animator>();
  const auto breathe = [&animator] { animator.Trigger("breathe"); };
  const auto pose = [&beam](float t) {
    beam.color.a = 0.7f + 0.3f * std::cos(2 * std::numbers::pi_v<float> * t);
  };
  animator.AddClip("breathe", 10, pose, breathe);
  breathe();
}

Image& AddLogo(Node& parent, Vec2 at, float scale) {
  Image& logo = AddPicture(parent, "prints/logo", at);
  logo.node().scale.Set(scale);
  auto& localize = logo.node().Add<SpriteLocalize>();
  localize.TargetImage = &logo;
  localize.IdleSprite = logo.sprite;
  localize.ChineseSprite = SpriteNamed("prints/logo_zh");
  return logo;
}

SettingLine AddSettingLine(Node& parent, std::string name, float y,
                           const std::function<void(bool isLeft)>& onArrow) {
  Node& line = parent.AddChild(std::move(name), {0, y});
  const auto addArrow = [&](bool isLeft) {
    // The click comes after this function has returned, so the handler keeps its own copy of
    // `onArrow` instead of a reference to the caller's.
    Button& arrow = AddPictureButton(
        line, isLeft ? "Left" : "Right", isLeft ? "ui/arrow_left" : "ui/arrow_right",
        {isLeft ? -70.0f : 70.0f, 0}, [=] { onArrow(isLeft); }, {32, 24});
    arrow.node().Add<Hover>(HoverHandlers::OnButton, HoverHandlers::OffButton);
    return &arrow.node();
  };
  Label& text = AddText(line, "", {}, {120, 18}, {{Font::Sans, 13}});
  // Braces evaluate from left to right, so the left arrow is added before the right one.
  return {&text, addArrow(true), addArrow(false)};
}

// The arrows' handlers keep a reference to `options`, which must therefore outlive them.
void AddVolumeLines(Node& parent, VolumeOptions& options, float top) {
  options.Music = AddSettingLine(parent, "Music", top,
                                 [&options](bool isLeft) { options.MusicChange(isLeft); });
  // One finger's height lower, which is also the arrows' height, so the two lines' hit areas meet
  // without overlapping.
  options.SFX = AddSettingLine(parent, "Effects", top - kFingerSize.y,
                               [&options](bool isLeft) { options.SFXChange(isLeft); });
}

}  // namespace oska
