// The plugboard: two rows of wires over two rows of plugs, and beside them the lamps and the
// unplug-all key.
#include "core/palette.h"
#include "episode/correct_answer_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/plugging_ani_comp.h"
#include "episode/reverse_text_comp.h"
#include "episode/wire_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// Letters 0 to 12 fill a block's upper row, and those from 13 on the lower one.
constexpr int kColumns = 13;
constexpr Vec2 kCell{27, 25};
constexpr float kPlugSeconds = 0.45f;

// The remainder gives the column and the quotient the row, with rows going down. Letter 14 of the
// wires is in column 1 of row 1: x = -159 + 27 = -132 and y = -44 - 25 = -69.
Vec2 CellPlace(int letter, float topRow) {
  return {Along(-159, kCell.x, letter % kColumns), Along(topRow, -kCell.y, letter / kColumns)};
}

void AddLetter(Node& cell, int letter, Color color) {
  AddText(cell, Letter(letter), {-5.5f, 0}, {16, 16}, {{Font::Bold, 12}, color});
}

// 0 is seated in the socket; 1 is up in the hand, and nearer to the eye.
void Lift(Node& plug, float height) {
  // Halfway up, at 0.5, the plug is at {0.5, 6.5} and 1.25 times its size; at 1 it is at {1, 13}
  // and 1.5 times.
  plug.position.Set(Vec2{1, 13} * height);
  plug.scale.Set(1 + 0.5f * height);
}

// `PluggingImage` has to be set before this is called, because the clips keep a reference to it.
// The receiver is made with `plug`, and is told when either of the two long clips ends.
void AddPlugClips(PluggingAniComp& plug) {
  Image& moving = *plug.PluggingImage;
  auto& receiver = moving.node().Add<AniReceiverComp>(plug);
  const auto goIn = [&moving](float t) {
    // The factor 1.5 brings the plug down to the socket at two thirds of the clip, which is 0.3 of
    // its 0.45 seconds. It is fully opaque much sooner, at a sixth.
    Lift(moving.node(), 1 - Eased(Ease::InCubic, t * 1.5f));
    moving.color.a = std::min(1.0f, t * 6);
  };
  // The way back takes the whole clip, and the plug fades while it rises.
  const auto comeOut = [&moving](float t) {
    Lift(moving.node(), Eased(Ease::OutCubic, t));
    moving.color.a = 1 - Eased(Ease::InQuad, t);
  };
  plug.PluggingAni = &moving.node().Add<Animator>();
  plug.PluggingAni->AddClip("plug", kPlugSeconds, goIn, [&receiver] { receiver.PluggingIsEnd(); });
  plug.PluggingAni->AddClip("unplug", kPlugSeconds, comeOut,
                            [&receiver] { receiver.UnPluggingIsEnd(); });
  // It has no length and no callback, so unlike the other two it reports nothing to the receiver.
  plug.PluggingAni->AddClip("reset", 0, goIn);
}

void AddLamps(Node& desk) {
  Node& node = desk.AddChild("Lamps", kLampsBay.Centre());
  auto& lamps = node.Add<CorrectAnswerComp>();
  // A lamp's broken and lit pictures share one place and one index. The lamps are 9 apart, so lamp
  // 2 is at -18 + 2 * 9 = 0, the middle of the bay.
  for (int i = 0; i < kPairsToSolve; ++i) {
    const Vec2 at{Along(-18, 9, i), 0};
    lamps.BrokenImages[i] = &AddPicture(node, "desk/lamp_broken", at);
    lamps.CorrectAnswerImages[i] = &AddPicture(node, "desk/lamp_lit", at);
  }
}

}  // namespace

// The rows of wires are at -44 and -69, those of plugs at -95 and -120. With cells 25 high they
// reach from -31.5 to -132.5, just inside `kPlugboardBay`.
Vec2 WirePlace(int letter) { return CellPlace(letter, -44); }
Vec2 PlugPlace(int letter) { return CellPlace(letter, -95); }

// The glows only colour a picture that the component fades, so that none is left on a free cell.
WireComp& AddWire(Node& cell, int letter) {
  auto& wire = cell.Add<WireComp>();
  wire.WireNumber = letter;
  wire.ConnectedImage = &AddPicture(cell, "plugs/wire_connected");
  wire.IdleImage = &AddPicture(cell, "plugs/wire_lit");
  wire.HighlightightImage = &AddPicture(cell, "plugs/wire_selected");
  wire.ConnectedAni = &cell.Add<Animator>();
  // When off, this leaves the picture's alpha at 0.6, where a plug's light goes down to 0.1.
  wire.ConnectedAni->AddBool(
      "on", 0.25f, [lit = wire.IdleImage](float on) { lit->color.a = Lerp(0.6f, 1.0f, on); });
  AddLetter(cell, letter, SecretColor);
  return wire;
}

PluggingAniComp& AddPlug(Node& cell, int letter) {
  auto& plug = cell.Add<PluggingAniComp>();
  plug.PlugNumber = letter;
  plug.HighlightImage = &AddPicture(cell, "plugs/wire_lit");
  plug.IdleImage = &AddPicture(cell, "plugs/socket_flash");
  AddLetter(cell, letter, kIvory);
  // The same picture is added twice, over the letter: one for the seated plug, and one that the
  // clips move and fade.
  plug.PluugedImage = &AddPicture(cell, "plugs/plug");
  plug.PluggingImage = &AddPicture(cell, "plugs/plug");
  plug.ConnectedAni = &cell.Add<Animator>();
  plug.ConnectedAni->AddBool(
      "on", 0.25f, [lit = plug.HighlightImage](float on) { lit->color.a = Lerp(0.1f, 1.0f, on); });
  // Only now, as the clips need the `PluggingImage` set above.
  AddPlugClips(plug);
  return plug;
}

void AddPlugboard(Node& desk) {
  Node& node = desk.AddChild("Plugboard");
  auto& board = node.Add<PlugDraggingComp>();
  // From the last, so that a taut cord hangs over the row below it.
  for (int k = kLetterCount - 1; k >= 0; --k) {
    // The click looks the component up in the array by `k`, so the button can be made before its
    // component is.
    Button& cell = AddPictureButton(
        node, "Wire " + Letter(k), "plugs/wire", WirePlace(k),
        [&board, k] { board.WireComps[k]->Click(); }, kCell);
    board.WireComps[k] = &AddWire(cell.node(), k);
  }
  for (int k = 0; k < kLetterCount; ++k) {
    Button& cell = AddPictureButton(
        node, "Plug " + Letter(k), "plugs/socket", PlugPlace(k),
        [&board, k] { board.PlugAniComps[k]->Click(); }, kCell);
    board.PlugAniComps[k] = &AddPlug(cell.node(), k);
  }

  Button& key = AddPictureButton(
      node, "UnplugAll", "desk/unplug_all", kUnplugButton.Centre(),
      [&board] { board.ResetAllButtonClicked(); }, kUnplugButton.Size());
  AddTerm(key.node(), "UNPLUG_ALL", {0, 0.5f}, {36, 26}, {{Font::Bold, 9}});
  board.UnplugButton_MOBILE = &WithHover(board, key);
  // The lamps hang on the desk and not on the plugboard's node, with a component of their own.
  AddLamps(desk);
}

void AddReverseHint(Node& desk) {
  // Its x of 3 is the middle of the plugboard's bay: (-178 + 184) / 2.
  Node& hint = AddFrame(desk, kGlassBar, {3, 0}, {264, 36}).node();
  hint.Add<ReverseTextComp>();
  // The hint never gets opaque: a second glass keeps the board's letters from showing through.
  AddFrame(hint, kGlassBar, {}, hint.size.Get());
  AddTerm(hint, "REVERSE_HINT", {}, {200, 34}, {{Font::Bold, 12}});
  AddPicture(hint, "ui/arrow_left", {-115, 0});
  AddPicture(hint, "ui/arrow_right", {115, 0});
}

}  // namespace oska
