// The memo's help page: every kind of cipher in the game, each with a worked example.
#include <fmt/core.h>

#include "core/adjusters.h"
#include "desk/receipt_comp.h"
#include "messenger/tutorial_comp.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

// The middle part of each section's term keys: "SHIFT" stands for HELP_SHIFT_TITLE,
// HELP_SHIFT_TEXT and HELP_SHIFT_EXAMPLE, so another kind needs three terms. The page lists the
// sections in this order.
constexpr std::array kKinds{"SHIFT", "KEYWORD",   "KEYWORD_SHIFT", "MIRROR",
                            "PAD",   "FREQUENCY", "GRILLE",        "SIGNALS"};
constexpr float kTextWidth = 296;

// Heights depend on the translated texts, so the section is sized from the inside out: the texts,
// then the slate round the example, the stack, and last the section itself.
LayoutElement& AddSection(Node& list, std::string_view kind) {
  const auto term = [kind](std::string_view part) { return fmt::format("HELP_{}_{}", kind, part); };
  Node& section = list.AddChild("Section");
  Node& stack = section.AddChild("Stack");
  AddTerm(stack, term("TITLE"), {}, {kTextWidth, 17}, {{Font::Bold, 14, Align::Left}, kRedInk});
  AddTerm(stack, term("TEXT"), {}, {kTextWidth, 0}, {{Font::Sans, 12.5f, Align::Left, 5}, kInk})
      .FitHeight();

  Node& slate = AddFrame(stack, kGlassBar, {}, {}).node();
  Label& example = AddTerm(slate, term("EXAMPLE"), {}, {kTextWidth, 0},
                           {{Font::Typewriter, 11, Align::Left}, kWhite});
  // Its columns must stay aligned, so it is centred as a block.
  example.node().size.Set(example.RenderedSize() + Vec2{1, 0});
  // The slate was added without a size and gets it only now that the example is measured. The 12
  // leaves 6 above and 6 below.
  slate.size.Set({kTextWidth, example.RenderedSize().y + 12});

  // Laid out at once, because the section's height is read from the stack just below.
  stack.Add<VerticalLayout>(5.0f, 0.0f).Rebuild();
  section.pivot.y = 1;
  section.size.Set({kTextWidth, stack.size.Get().y + 14});
  return section.Add<LayoutElement>();
}

}  // namespace

void AddCipherHelp(Node& overlay, TutorialComp& tutorial) {
  Node& page = overlay.AddChild("CipherHelp");
  tutorial.Panels[CipherCG] = &page.Add<Group>();
  AddFrame(page, kNote, {}, {348, 260});
  AddTerm(page, "HELP_TITLE", {0, 111}, {270, 22}, {{Font::Serif, 15}, kInk});
  AddFill(page, "Rule", kInk.WithAlpha(0.35f), {0, 97}, {316, 0.5f});
  // `ReceiptComp::me` is looked up at the click, not while the page is built, so the memo need
  // only be there by then.
  AddPictureButton(page, "Close", "tools/close", {154, 111},
                   [] { ReceiptComp::me->HelpPaperXClicked(); }, {36, 30});

  tutorial.SR = &page.AddChild("List", {0, -12.5f}, {320, 218}).Add<ScrollView>(0.0f, 7.0f);
  tutorial.SR->thumb().color = kInk.WithAlpha(0.5f);
  auto& englishRoom = page.Add<TutorialSizeChange_M>();
  // The sections go into the scroll view's content, and their layout elements are collected in the
  // same order.
  for (const char* kind : kKinds) {
    englishRoom.layoutElements.push_back(&AddSection(tutorial.SR->content(), kind));
  }
}

}  // namespace oska
