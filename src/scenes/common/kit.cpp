/*
 * Turns one call into a child node with its widget attached, and returns the widget so that the
 * caller can go on adjusting it. The larger builders rest on the smaller ones: a button is a bare
 * hit area, and its pictures, frame and text are children of its node. Pictures take their size
 * from their sprite, while fills, frames and text are given theirs.
 */
#include "scenes/common/kit.h"

namespace oska {
namespace {

std::string WithoutFolder(std::string_view picture) {
  // Without a slash, find gives npos, and adding 1 wraps it to 0, so the whole name is kept.
  return std::string(picture.substr(picture.find('/') + 1));
}

Label& SetLabel(Node& node, std::string text, Type type) {
  auto& label = node.Add<Label>(std::move(text), type.style);
  label.color = type.color;
  return label;
}

}  // namespace

Image& AddPicture(Node& parent, std::string_view picture, Vec2 at) {
  const Sprite* sprite = SpriteNamed(picture);
  return parent.AddChild(WithoutFolder(picture), at, sprite->size).Add<Image>(sprite);
}

Image& AddFill(Node& parent, std::string name, Color color, Vec2 at, Vec2 size) {
  auto& fill = parent.AddChild(std::move(name), at, size).Add<Image>();
  fill.color = color;
  return fill;
}

Image& AddCurtain(Node& parent, std::string name) {
  return AddFill(parent, std::move(name), kBlack, {}, kCanvasSize);
}

Image& AddFrame(Node& parent, Frame frame, Vec2 at, Vec2 size) {
  return SetFrame(parent.AddChild(WithoutFolder(frame.picture), at, size), frame);
}

Image& SetFrame(Node& node, Frame frame) {
  auto& image = node.Add<Image>(SpriteNamed(frame.picture));
  image.border = frame.border;
  return image;
}

Label& AddText(Node& parent, std::string text, Vec2 at, Vec2 size, Type type) {
  return SetLabel(parent.AddChild("Text", at, size), std::move(text), type);
}

Label& AddTerm(Node& parent, std::string_view term, Vec2 at, Vec2 size, Type type) {
  return SetLabel(parent.AddChild(std::string(term), at, size), Translate(term), type);
}

Button& AddButton(Node& parent, std::string name, Vec2 at, Vec2 size, Action onClick) {
  Node& node = parent.AddChild(std::move(name), at, size);
  node.Add<HitArea>();
  return node.Add<Button>(std::move(onClick));
}

Button& AddPictureButton(Node& parent, std::string name, std::string_view picture, Vec2 at,
                         Action onClick, Vec2 size) {
  Button& button = AddButton(parent, std::move(name), at, size, std::move(onClick));
  AddPicture(button.node(), picture);
  return button;
}

Button& AddTermButton(Node& parent, std::string_view term, Frame frame, Vec2 at, Vec2 size,
                      Action onClick) {
  Button& button = AddButton(parent, std::string(term), at, size, std::move(onClick));
  // The picture's name tells the frames apart: dark lettering on brass, light on the others.
  const Color color = frame.picture == kBrassButton.picture ? kInk : kIvory;
  const float fontSize = size.x < 70 ? 9 : 11;
  AddFrame(button.node(), frame, {}, size);
  // Leaves 4 units free on each side, so a button of 120 by 24 has 112 by 16 for its text.
  AddText(button.node(), Translate(term), {}, size - Vec2{8, 8}, {{Font::Bold, fontSize}, color});
  return button;
}

// The braces make a string of one character, so 2 gives "C". Only 0 to 25 give letters from A to
// Z.
std::string Letter(int number) { return {static_cast<char>('A' + number)}; }

}  // namespace oska
