// The ruler: yellow tiles over a teal strip of white letters. Whatever the cipher, a tile's plug is
// the letter under it.
#include "desk/inner_part_dragger.h"
#include "desk/ruler_alphabet_comp.h"
#include "desk/ruler_control.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

using Target = InnerPartDragger::DraggingTarget;

// The strip repeats its alphabet, so that the window is full at every shift.
void AddStrip(RulerControl& ruler) {
  // As many extra letters at each end as the ruler has steps to shift, so a full shift either way
  // still finds a letter in each column.
  constexpr int kSpare = SlideRuler::kMostSteps;
  // It can also be held by the scale below it.
  Node& window =
      ruler.node().AddChild("Strip", kRulerStrip.Centre(), kRulerStrip.Size() + Vec2{0, 12});
  // The window is 12 higher than the strip, and all of that must be below it. So the pivot is the
  // strip's middle, measured from the window's top: 1 - 9.5 / 31, about 0.69. Letters at y = 0
  // then stay in the middle of the strip.
  window.pivot.y = 1 - kRulerStrip.Size().y / 2 / window.size.Get().y;
  window.clips = true;
  window.Add<HitArea>();
  // A drag that starts here is for the strip; one that starts elsewhere on the ruler's body is for
  // the whole ruler.
  window.Add<InnerPartDragger>(Target::InnerPart);
  ruler.MovingPart = &window.AddChild("Letters");
  // The shadows have a node of their own, added after the letters, so that they lie over them.
  ruler.MovingPartShadow = &window.AddChild("Shadow");
  for (int place = -kSpare; place < kLetterCount + kSpare; ++place) {
    const Vec2 at{RulerColumn(place), 0};
    // The count is added first because the remainder of a negative number is negative in C++. With
    // 26 letters, place -1 gives 25 % 26, the last letter, and place 26 gives 0, the first again.
    const int letter = (place + kLetterCount) % kLetterCount;
    AddPicture(*ruler.MovingPart, "tools/ruler_strip", at);
    AddText(*ruler.MovingPart, Letter(letter), at, {13, 16}, {{Font::Bold, 11}, kWhite});
    AddPicture(*ruler.MovingPartShadow, "tools/ruler_strip_shadow", at);
  }
}

void AddTiles(Node& ruler) {
  const Vec2 reach = kRulerTiles.Size() + Vec2{0, 2};
  Node& row = ruler.AddChild("Tiles", kRulerTiles.Centre(), reach);
  auto& tiles = row.Add<RulerAlphabetComp>();
  tiles.FirstList = &row.Add<ReorderableList>(RulerControl::kStep);
  tiles.FirstList->onGrabbed = [&tiles](Node& tile) { tiles.Grabbed(tile); };
  tiles.FirstList->onDropped = [&tiles](Node& tile) { tiles.Dropped(tile); };
  tiles.PressedSprite = SpriteNamed("tools/tile_pressed");
  tiles.DisabledSprite = SpriteNamed("tools/tile_used");
  const Sprite* sprite = SpriteNamed("tools/tile");
  for (int letter = 0; letter < kLetterCount; ++letter) {
    // The tile gets no place here: the row's list, made with the ruler's step, spaces the tiles.
    Node& tile = row.AddChild("Tile " + Letter(letter), {}, sprite->size);
    // The ordinary sprite is kept beside the image, so that it can be put back after the pressed
    // or the used one.
    tiles.Alphabets_1[letter] = {&tile.Add<Image>(sprite), sprite};
    AddText(tile, Letter(letter), {}, {13, 16}, {{Font::Bold, 11}, kInk});
  }
  // As large as the row and added after it, so that it lies over the tiles and can keep the
  // pointer from them.
  tiles.BlockImage = &ruler.AddChild("Block", kRulerTiles.Centre(), reach).Add<HitArea>();
}

}  // namespace

// The half step leads from the tiles' left edge, at -169, to the middle of the first column.
// `place` may be negative or past the last letter, as AddStrip needs for its spare ones.
float RulerColumn(int place) {
  return Along(kRulerTiles.min.x + RulerControl::kStep / 2, RulerControl::kStep, place);
}

void AddRuler(Node& tools) {
  Node& node = tools.AddChild("Ruler", kRuler.Centre(), kRuler.Size());
  node.Add<HitArea>();
  node.Add<InnerPartDragger>(Target::WholePart);
  auto& ruler = node.Add<RulerControl>();
  AddPicture(node, "tools/ruler");
  ruler.IndicatorText = &AddText(node, "", {0, 26}, {28, 12}, {{Font::Bold, 10}, kIvory});
  AddPictureButton(node, "Help", "tools/help", {116, 27}, [&ruler] { ruler.HelpButtonClicked(); });
  AddPictureButton(node, "Reset", "tools/reset", {140, 27},
                   [&ruler] { ruler.RulerResetClicked(); });
  AddPictureButton(node, "Close", "tools/close", {164, 27},
                   [&ruler] { ruler.CloseRulerClicked(); });
  // This fills in fields of the ruler's component, which therefore has to be added first.
  AddStrip(ruler);
  AddTiles(node);

  // Added last, so that it is in front of the strip and the tiles; it starts over the first
  // column.
  ruler.TutoGO = &node.AddChild("LetterHint", {RulerColumn(0), 26});
  ruler.TutoGO->Add<TutoAniReceiver>();
  ruler.AlphabetImage = &AddPicture(*ruler.TutoGO, "board/face_0");
}

}  // namespace oska
