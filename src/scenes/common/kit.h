// What the scenes are built from: the game's colours and type, and a short way to add each widget.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace oska {

inline constexpr Color kIvory = Color::Rgb(0xf4ecd8);
inline constexpr Color kBrass = Color::Rgb(0xe2bd6b);
inline constexpr Color kInk = Color::Rgb(0x2b2620);
inline constexpr Color kRedInk = Color::Rgb(0x9c3524);

// The least that a finger needs.
inline constexpr Vec2 kFingerSize{24, 24};

struct Type {
  TextStyle style;
  Color color = kIvory;
};

using Action = std::function<void()>;

// At its own size. Its node is named as the picture is, without the folder.
Image& AddPicture(Node& parent, std::string_view picture, Vec2 at = {});
// A flat colour.
Image& AddFill(Node& parent, std::string name, Color color, Vec2 at, Vec2 size);
// Black and opaque, over the whole screen.
Image& AddCurtain(Node& parent, std::string name = "Curtain");

// The nine-slice pictures.
struct Frame {
  std::string_view picture;
  float border;
};
inline constexpr Frame kPanel{"ui/panel", 20};
inline constexpr Frame kNote{"ui/note", 14};
inline constexpr Frame kGlassBar{"ui/bar", 6};
inline constexpr Frame kSpotFrame{"ui/spot_frame", 12};
inline constexpr Frame kBrassButton{"ui/button", 11};
inline constexpr Frame kEnamelButton{"ui/button_dark", 11};

Image& AddFrame(Node& parent, Frame frame, Vec2 at, Vec2 size);
// Makes the frame the look of an existing node.
Image& SetFrame(Node& node, Frame frame);

Label& AddText(Node& parent, std::string text, Vec2 at, Vec2 size, Type type);
// A term in the player's language; its node is named after the term.
Label& AddTerm(Node& parent, std::string_view term, Vec2 at, Vec2 size, Type type);

// Without a look of its own: whatever is added to its node darkens when it is pressed.
Button& AddButton(Node& parent, std::string name, Vec2 at, Vec2 size, Action onClick);
Button& AddPictureButton(Node& parent, std::string name, std::string_view picture, Vec2 at,
                         Action onClick, Vec2 size = kFingerSize);
// Named after its term.
Button& AddTermButton(Node& parent, std::string_view term, Frame frame, Vec2 at, Vec2 size,
                      Action onClick);

// Binds the pointer's entering and leaving to the component's OnButton and OffButton.
template <class Owner>
Button& WithHover(Owner& owner, Button& button) {
  button.node().Add<Hover>([&owner] { owner.OnButton(); }, [&owner] { owner.OffButton(); });
  return button;
}

// "A" for 0.
std::string Letter(int number);
// The middle of item `index` of a row.
constexpr float Along(float first, float pitch, int index) {
  return first + pitch * static_cast<float>(index);
}

}  // namespace oska
