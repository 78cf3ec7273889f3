// The album, from the back: its slots with the loose pieces and the arrow, the black behind the
// large picture, the slots' numbers, that picture, the tower's nine pieces, and the black that ends
// a scene.
#include <fmt/core.h>

#include "core/adjusters.h"
#include "desk/album_comp.h"
#include "desk/inner_part_dragger.h"
#include "scenes/common/parts.h"

namespace oska {
namespace {

constexpr Vec2 kSlotSize{62, 42};

struct Mount {
  int column;
  bool isTopRow;
  const char* label;
};

// By slot. The story runs clockwise, with the night that is told last between the second and third.
constexpr std::array<Mount, kPictureSlotCount> kMounts{{
    {2, true, ""},
    {0, true, "1"},
    {1, true, "2"},
    {3, true, "3"},
    {4, true, "4"},
    {4, false, "5"},
    {3, false, "6"},
    {2, false, "7"},
    {1, false, "8"},
    {0, false, "9"},
    {2, true, "10"},
    {1, true, "2"},
    {3, true, "3"},
    {0, false, ""},
}};

float ColumnX(const Mount& mount) { return Along(-136, 68, mount.column); }

void AddSlot(Node& page, AlbumComp& album, int n) {
  const Mount& mount = kMounts[n];
  const Vec2 place{ColumnX(mount), mount.isTopRow ? 40.0f : -8.0f};
  const auto open = [&album, n] { album.ClickButton(n); };
  Node& slot = AddButton(page, fmt::format("Slot {}", n), place, kSlotSize, open).node();
  slot.Add<Hover>([&album, n] { album.OnButton(n); }, [&album, n] { album.OffButton(n); });
  album.ButtonCGs[n] = &slot.Add<Group>();
  album.Highlights[n] = &AddPicture(slot, "prints/slot_glow");
  AddPicture(slot, n == kRewardCard ? "prints/card" : fmt::format("prints/thumb_{}", n));
}

// A piece's picture is framed as its slot's is, with the torn corner in its place at `corner`.
Group& AddPiece(Node& page, int num, Vec2 at, Vec2 corner) {
  Node& piece = page.AddChild(fmt::format("Piece {}", num), at - corner);
  piece.Add<InnerPartDragger>(InnerPartDragger::DraggingTarget::PartOfPic, num);
  piece.Add<Hover>(HoverHandlers::OnMovingPart, HoverHandlers::OffButton);
  AddPicture(piece, fmt::format("prints/piece_{}", num));
  piece.AddChild("Corner", corner, {40, 34}).Add<HitArea>();
  return piece.Add<Group>();
}

void AddPage(Node& parent, AlbumComp& album) {
  // The wall goes on down to the desk.
  AddFill(parent, "Wall", Color::Rgb(0x0c1213), {0, -135}, {kCanvasSize.x, 8});
  AddPicture(parent, "prints/album").catchesPointer = true;
  album.LineComp = &parent.AddChild("Frame", {-173, 66}).Add<LineComponent>();
  album.LineComp->lineRenderer.color = kIvory;

  Node& page = parent.AddChild("Page");
  for (int n = kPictureSlotCount - 1; n >= 0; --n) AddSlot(page, album, n);
  album.TwoPartCG = &AddPiece(page, 12, {-110, -75}, {16, -9});
  album.ThreePartCG = &AddPiece(page, 13, {110, -75}, {-16, -9});

  album.DownArrowImage = &AddPicture(page, "ui/arrow_down", {0, -116});
  Node& arrow = album.DownArrowImage->node();
  arrow.size.Set(arrow.size.Get() * 1.25f);
  arrow.Add<Button>([&album] { album.ClickDownArrow(); });
  arrow.Add<Hover>([&album] { album.OnArrowButton(); }, [&album] { album.OffArrowButton(); });
}

Vec2 NumberPlace(const Mount& mount) { return {ColumnX(mount), mount.isTopRow ? 75.0f : -43.0f}; }

// Over the dark, which the story talks about them in; the large picture covers them. A mended
// picture's number is its slot's, and shows only with it: it is lit over the faint number of the
// picture that it mends, and would otherwise make that one less faint than the rest.
void AddNumbers(Node& parent, AlbumComp& album) {
  Node& numbers = parent.AddChild("Numbers");
  album.NumbersCG = &numbers.Add<Group>();
  for (int n = 0; n < kPictureSlotCount; ++n) {
    const Mount& mount = kMounts[n];
    const bool isMended = n == kMendedTwo || n == kMendedThree;
    Node& slot = album.ButtonCGs[n]->node();
    album.ButtonTexts[n] = &AddText(isMended ? slot : numbers, mount.label,
                                    NumberPlace(mount) - (isMended ? slot.position.Get() : Vec2{}),
                                    {30, 16}, {{Font::Serif, 12}, kBrass});
  }
}

void AddPictureView(Node& parent, AlbumComp& album) {
  album.BackgroundBlack = &AddCurtain(parent, "Dark");
  // The empty album, with its lamp all but out.
  album.BackgroundBlack->sprite = SpriteNamed("prints/album");
  album.BackgroundBlack->color = kWhite.Shaded(0.22f);
  AddNumbers(parent, album);
  Node& view = parent.AddChild("PictureView");
  album.BigPictureCG = &view.Add<Group>();
  album.BaseImage_original = &AddPicture(view, "prints/backing");
  album.BaseImage_2 = &AddPicture(view, "prints/backing_2");
  album.BaseImage_3 = &AddPicture(view, "prints/backing_3");
  for (int n = 1; n < kPictureSlotCount; ++n) {
    album.BigPicImages[n] = &AddPicture(view, fmt::format("prints/picture_{}", n));
  }
  album.RemoveFatherImage = &AddPicture(view, "prints/picture_13");

  Node& close =
      AddButton(view, "Close", {174, 96}, {36, 36}, [&album] { album.ClosePicture(); }).node();
  const Sprite* cross = SpriteNamed("tools/close");
  Node& icon = close.AddChild("Icon", {}, cross->size);
  icon.Add<Image>();
  icon.Add<MobileButtonComp>().AndroidSprite = cross;
  close.Add<Hover>(HoverHandlers::OnButton, HoverHandlers::OffButton);
  album.X_Button_Mobile = &close;

  Button& again = AddTermButton(view, "ENDING_AGAIN", kBrassButton, {0, -120}, {120, 24},
                                [&album] { album.EndingButtonClicked(); });
  album.EndingButtonCG_MOBILE = &again.node().Add<Group>();
}

}  // namespace

AlbumComp& AddAlbum(Node& parent, Vec2 at) {
  Node& node = parent.AddChild("Album", at);
  auto& album = node.Add<AlbumComp>();
  AddPage(node, album);
  AddPictureView(node, album);
  for (std::size_t i = 0; i < album.Fathers.size(); ++i) {
    album.Fathers[i] = &AddPicture(node, fmt::format("prints/father_{}", i));
  }
  album.BlackColor = &AddCurtain(node, "BlackColor");
  return album;
}

}  // namespace oska
