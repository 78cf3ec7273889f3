// The tools of paper and card: the receipt's strip, the memo, the grille and the pad.
#include <fmt/core.h>

#include "desk/grille_comp.h"
#include "desk/inner_part_dragger.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

using Target = InnerPartDragger::DraggingTarget;

// The common base of the memo, the grille and the pad: a node with the size of `area` that can be
// hit and dragged, and that answers the pointer as a moving part. `Tool` is added last and
// returned, so that the caller can fill in its fields.
template <class Tool>
Tool& AddTool(Node& tools, std::string name, Rect area, Target target) {
  Node& node = tools.AddChild(std::move(name), area.Centre(), area.Size());
  node.Add<HitArea>();
  node.Add<InnerPartDragger>(target);
  node.Add<Hover>(HoverHandlers::OnMovingPart, HoverHandlers::OffButton);
  return node.Add<Tool>();
}

// `icon` is the picture's name within tools/, so "close" loads "tools/close".
Button& AddRound(Node& parent, std::string name, const char* icon, Vec2 at, Action onClick) {
  Button& button = AddPictureButton(parent, std::move(name), fmt::format("tools/{}", icon), at,
                                    std::move(onClick));
  button.node().Add<Hover>(HoverHandlers::OnButton, HoverHandlers::OffButton);
  return button;
}

// A sheet's two sets of buttons differ only in this one.
template <class Sheet>
void AddSizeButtons(Sheet& sheet, Vec2 at) {
  // Both buttons stand at the same spot, and the sheet gets the node of each so that it can switch
  // between them. A `Sheet` has to have `MagnifyButtonClicked` and the two node fields, as the
  // memo and the pad do.
  const auto magnify = [&sheet] { sheet.MagnifyButtonClicked(true); };
  const auto shrink = [&sheet] { sheet.MagnifyButtonClicked(false); };
  sheet.MobileButtonsSmall = &AddRound(sheet.node(), "Magnify", "magnify", at, magnify).node();
  sheet.MobileButtonsBig = &AddRound(sheet.node(), "Shrink", "shrink", at, shrink).node();
}

// The component reaches what it changes through the pointers set here, so a part that is renamed
// or moved to another node needs its pointer kept up.
ReceiptComp& AddMemo(Node& tools) {
  auto& memo = AddTool<ReceiptComp>(tools, "Memo", kMemo, Target::Paper);
  Node& node = memo.node();
  AddPicture(node, "tools/memo");
  memo.PageText = &AddText(node, "", {-12, 61}, {96, 12}, {{Font::Typewriter, 8}, kRedInk});
  constexpr TextStyle kClue{
      .font = Font::Typewriter, .size = 9, .align = Align::Left, .isBalanced = true};
  memo.HintText = &AddText(node, "", {0, -5}, {152, 100}, {kClue, kInk});
  memo.HintText->hangsFromTop = true;
  // The clue pictures take the same part of the sheet as the text. The component has a pointer to
  // each of them, and so can choose what a page shows.
  memo.CH7_GraphImage = &AddPicture(node, "clues/graph", {0, -1});
  // The grille's reading spot is 14 below the middle, but 19 when magnified, which is 12.7 here.
  memo.CH8_Image = &AddPicture(node, "clues/grille_text", {0, -13.25f});
  memo.CH9_Image = &AddPicture(node, "clues/flashes", {0, -15});

  AddRound(node, "Help", "help", kMemoHelpButton, [&memo] { memo.ShowTutorial(); });
  AddSizeButtons(memo, {47, 63});
  AddRound(node, "Close", "close", {71, 63}, [&memo] { memo.ClosePaperClicked(); });
  // Both page buttons call one method, and the argument is the step: -1 goes back and 1 goes on.
  memo.PreviousButton = &AddRound(node, "Previous", "previous", {-71, -63},
                                  [&memo] { memo.TextChangeButtonPressed(-1); });
  memo.NextButton =
      &AddRound(node, "Next", "next", {71, -63}, [&memo] { memo.TextChangeButtonPressed(1); });
  return memo;
}

// The strip comes out through a window whose top edge is the printer's slot.
void AddReceipt(Node& desk, ReceiptComp& memo) {
  const auto take = [&memo] { memo.DeletePaperButtonClicked(); };
  // The button is the window itself, and the paper is its child; a tap on the window takes the
  // strip.
  Node& strip = AddButton(desk, "Receipt", kReceipt.Centre(), kReceipt.Size(), take).node();
  // Without this the paper would be seen above the slot before it has come out.
  strip.clips = true;
  Node& paper = AddPicture(strip, "desk/receipt").node();
  AddTerm(paper, "RECEIPT", {}, {32, 14}, {{Font::Typewriter, 10}, kRedInk});
  memo.PaperAniCG = &strip.Add<Group>();
  memo.PaperAni = &strip.Add<Animator>();
  // Raised by the window's full height, 52, a paper no taller than the window is wholly above it
  // and clipped away.
  memo.PaperAni->AddClip("idle", 0, [&paper](float) { paper.SetY(kReceipt.Size().y); });
  memo.PaperAni->AddClip("emerge", 0.5f, [&paper](float t) {
    constexpr float kLines = 6;  // it is fed a line at a time
    // The lines already fed, plus the eased part of the one that is moving. At t = 0.5 that is 3
    // of 6, and the paper is at 52 * (1 - 3 / 6) = 26; at t = 1 it is 6, and the paper rests at 0.
    const float fed = std::floor(t * kLines) + Eased(Ease::OutCubic, std::fmod(t * kLines, 1.0f));
    paper.SetY(kReceipt.Size().y * (1 - fed / kLines));
  });
}

void AddGrille(Node& tools, Node& memo) {
  auto& grille = AddTool<GrilleComp>(tools, "Grille", Rect::Around({-60, 30}, {}), Target::Grille);
  Node& node = grille.node();
  // The grille is read against the memo, so it keeps the memo's node.
  grille.MemoTrans = &memo;
  // The length of the component's array decides how many pictures are loaded, and their names
  // count from 0.
  for (std::size_t turn = 0; turn < grille.GrilleShadowSprites.size(); ++turn) {
    grille.GrilleShadowSprites[turn] = SpriteNamed(fmt::format("clues/grille_shadow_{}", turn));
  }
  // The shadow is added before the card so that it lies beneath it, and starts with the picture of
  // turn 0.
  grille.grilleShadowImage = &AddPicture(node, "clues/grille_shadow_0");
  grille.GrilleImage = &AddPicture(node, "clues/grille_card");
  // The tool's node was made with an empty size, so its own hit area covers nothing; the card's
  // picture takes the pointer instead.
  grille.GrilleImage->catchesPointer = true;

  Node& buttons = node.AddChild("Buttons");
  grille.MobileButtonsCG = &buttons.Add<Group>();
  const auto close = [&grille] { grille.CloseGrilleClicked(); };
  const auto rotate = [&grille] { grille.RorateButtonClicked(); };
  // Close and Rotate are both added in the middle. Their nodes are handed over, which leaves
  // placing them to the component.
  grille.CloseButtonTrans = &AddRound(buttons, "Close", "close", {}, close).node();
  grille.RotateButtonTrans = &AddRound(buttons, "Rotate", "rotate", {}, rotate).node();
  // The hint is a child of the Rotate button, so it follows that button about.
  grille.RotateRed = &AddPicture(*grille.RotateButtonTrans, "tools/rotate_hint");

  Node& subtitle = AddFrame(node, kGlassBar, {}, {96, 14}).node();
  grille.SubtitleCG = &subtitle.Add<Group>();
  grille.SubtitleText = &AddText(subtitle, "", {}, {92, 14}, {{Font::Bold, 9.5f}});
}

void AddPad(Node& tools) {
  auto& pad = AddTool<OTPComp>(tools, "Pad", Rect::Around({48, 39}, {252, 150}), Target::Pad);
  Node& node = pad.node();
  AddPicture(node, "tools/pad");
  AddTerm(node, "PAD_TITLE", {-36, 55}, {160, 14}, {{Font::Typewriter, 10, Align::Left}, kRedInk});
  AddPicture(node, "clues/pad", {0, -14});
  // The size buttons and Close are 24 apart, as on the memo: 111 - 87 here, 71 - 47 there.
  AddSizeButtons(pad, {87, 55});
  AddRound(node, "Close", "close", {111, 55}, [&pad] { pad.ClosePadClicked(); });
}

}  // namespace

// The order matters twice. Later tools lie in front, so the grille comes after the memo that it is
// laid on; and the memo has to exist before the grille takes its node and the receipt its
// component.
void AddPapers(Node& tools, Node& desk) {
  AddPad(tools);
  ReceiptComp& memo = AddMemo(tools);
  AddGrille(tools, memo.node());
  AddReceipt(desk, memo);
}

}  // namespace oska
