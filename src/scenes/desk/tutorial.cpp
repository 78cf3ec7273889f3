// The tutorial overlay: its masks, the notes that point at them, and the hand with its way points.
#include "desk/ruler_alphabet_comp.h"
#include "episode/episodes.h"
#include "messenger/tutorial_comp.h"
#include "platform/widgets/blur.h"
#include "scenes/common/parts.h"
#include "scenes/desk/desk_parts.h"

namespace oska {
namespace {

constexpr Rect OnRuler(Rect part) {
  return {part.min + kRuler.Centre(), part.max + kRuler.Centre()};
}

// The subtitle bar is seldom more than two lines high.
constexpr Rect kSubtitles = Rect::Around(kSubtitleFoot + Vec2{0, 15}, {400, 34});

// By TutorialMask.
constexpr std::array<Rect, kTutorialMaskCount> kMasks{
    Rect{{-222, -29}, {222, -19}},
    kPlugboardBay,
    kLampsBay.Grown(1),
    kUnplugButton.Grown(2),
    OnRuler(kRulerTiles).Grown(1),
    OnRuler(kRulerStrip).Grown(1),
    kRuler,
    kRuler,
    kSwitch,
    kMenuButton.Grown(-2),
    kSubtitles,
    kWheelsBay,
    kReceipt.Grown(1),
    kTopHandle.Grown(-1),
    kMemo,
    Rect::Around(kMemo.Centre() + kMemoHelpButton, kFingerSize),
};

// AddNote takes these values as indices into its directions and as quarter turns of the tail, so
// their order must match both.
enum class Side : std::uint8_t { Above, Right, Below, Left };

// The term is both the name of the panel's node and the text to translate; the side is where the
// card stands, seen from the target.
struct Note {
  TutorialPanel panel;
  const char* term;
  Rect target;
  Side side;
};

// Each row names its own slot in Panels, so its place here does not decide which step it belongs
// to. The first has an empty target at the centre, so its card hangs 10 below it.
constexpr auto kNotes = std::to_array<Note>({
    {FirstCG, "PANEL_GOAL", Rect{{0, 0}, {0, 0}}, Side::Below},
    {SecondCG, "PANEL_PAGES", kMasks[SecondMask], Side::Above},
    {BeforeThirdCG, "PANEL_WIRE", kPlugboardBay, Side::Above},
    {ThirdCG, "PANEL_PLUG", kPlugboardBay, Side::Above},
    {FourthCG, "PANEL_UNPLUG", kPlugboardBay, Side::Above},
    {FifthCG, "PANEL_LAMPS", kLampsBay, Side::Above},
    {UnplugAllCG, "PANEL_UNPLUG_ALL", kUnplugButton, Side::Left},
    {SixthCG, "PANEL_RULER_TILES", kMasks[SixthMask], Side::Above},
    {SeventhCG, "PANEL_RULER_STRIP", kMasks[SeventhMask], Side::Below},
    {EighthCG, "PANEL_RULER_SLIDE", kRuler, Side::Above},
    {NinethCG, "PANEL_KEYWORD", kRuler, Side::Above},
    {TenthCG, "PANEL_KEYWORD_DRAG", kRuler, Side::Above},
    {EleventhCG, "PANEL_SWITCH", kSwitch, Side::Below},
    {SubtitleCG, "PANEL_TRANSCRIPT", kSubtitles, Side::Above},
    {TwelvethCG, "PANEL_MENU", kMenuButton, Side::Below},
    {BrokenCG, "PANEL_BROKEN_LAMP", Rect::Around({194, -39}, {8, 12}), Side::Above},
    {ChatCG_Wheel, "PANEL_WHEELS", kWheelsBay, Side::Right},
    {ChatCG_Memo, "PANEL_RECEIPT", kReceipt, Side::Left},
    {ChatCG_BigMemo, "PANEL_MEMO", kMemo, Side::Left},
    {ChatCG_UpperLid, "PANEL_TOP_LID", kTopHandle, Side::Below},
    {ChatCG_BigMemo2, "PANEL_CIPHER_RULE", kMasks[ChatMask_BigMemo_HINT], Side::Left},
});

// The area counts from the centre of the node passed in, which may itself be a mask.
Node& AddMask(Node& overlay, Rect area) {
  Node& mask = overlay.AddChild("Mask", area.Centre(), area.Size());
  mask.Add<BlurMask>();
  AddFrame(mask, kSpotFrame, {}, area.Grown(4).Size());
  return mask;
}

// The card is as large as its text, stays on the screen, and points with its tail.
Group& AddNote(Node& overlay, const Note& note) {
  constexpr std::array<Vec2, 4> kOutward{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  const int side = static_cast<int>(note.side);
  const Vec2 out = kOutward[side];
  // Only the part along the outward direction is left: for a card below, a size of {200, 60} gives
  // {0, -30}, the way from the centre to the middle of the lower edge.
  const auto half = [out](Vec2 size) { return Vec2{out.x * size.x, out.y * size.y} * 0.5f; };

  Node& panel = overlay.AddChild(note.term);
  Node& card = AddFrame(panel, kNote, {}, {}).node();
  const float width = out.x == 0 ? 270 : 200;
  Label& text = AddText(card, Translate(note.term), {}, {width, 0}, {{Font::Sans, 11}, kInk});
  // The width is fixed and the height follows from the wrapped text, so this must come before the
  // size is read for the card.
  text.FitHeight();
  const Vec2 size = text.RenderedSize() + Vec2{28, 22};
  card.size.Set(size);

  // The foot lies 10 beyond the target's edge. For the broken lamp, centred on {194, -39} and 12
  // high, with the note above it, that is {194, -39 + 6 + 10}, or {194, -23}.
  const Vec2 foot = note.target.Centre() + half(note.target.Size()) + out * 10;
  const Vec2 wanted = foot + half(size);
  // Half the width left beside the card, less a margin of 2. It must not fall below zero, as
  // std::clamp needs its lower bound no greater than its upper.
  const float room = (kCanvasSize.x - size.x) / 2 - 2;
  card.position.Set({std::clamp(wanted.x, -room, room), wanted.y});
  // Placed from the foot and not from the card, so that it still points at the target when the
  // card has been pushed sideways.
  AddPicture(panel, "ui/note_tail", foot - out * 1.5f).node().rotation.Set(Along(0, -90, side));
  return panel.Add<Group>();
}

// The demonstration plugs A into C, as the prologue's cipher asks.
void AddPlugboardDemo(Node& overlay, TutorialComp& tutorial) {
  constexpr int kWire = 0;
  const int plug = EpisodeAt(0).AnswerTable()[kWire];
  // Taking off the bay's centre undoes the mask's own position, so that the wire and the plug can
  // use the desk's own places.
  Node& demo = tutorial.Masks[ThirdMask]->AddChild("Demo", -kPlugboardBay.Centre());
  tutorial.TutorialWire = &AddWire(demo.AddChild("DemoWire", WirePlace(kWire)), kWire);
  tutorial.TutorialPlug = &AddPlug(demo.AddChild("DemoPlug", PlugPlace(plug)), plug);
  constexpr Vec2 kOnJack{5, -1};
  tutorial.firstPluggingPos = {-60, -75};
  tutorial.secondPluggingPos = WirePlace(kWire) + kOnJack;
  tutorial.thirdPluggingPos = PlugPlace(plug) + kOnJack;
  tutorial.fourthPluggingPos = {-30, -100};

  Node& hand = overlay.AddChild("Hand");
  tutorial.Hand = {&hand, &AddPicture(hand, "ui/hand"), &AddPicture(hand, "ui/hand_pressed")};
}

void SetRulerWayPoints(TutorialComp& tutorial) {
  const auto at = [](Rect row, int place) {
    return Vec2{RulerColumn(place), OnRuler(row).Centre().y - 4};
  };
  tutorial.moving_before_PluggingPos = tutorial.key_before_PluggingPos = {90, -70};
  tutorial.moving_end_PluggingPos = tutorial.key_end_PluggingPos = {-40, -70};
  tutorial.moving_handle_PluggingPos = at(kRulerStrip, 14);
  tutorial.moving_handleTarget_PluggingPos = at(kRulerStrip, 12);

  // Each tile that moves to the front pushes those that it passes one place on.
  std::string row = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  int place = 0;
  for (const char letter : RulerAlphabetComp::kKeyword) {
    // The keyword's letters must be distinct capitals. Were it to begin with DB, D would go from 3
    // to 0 and leave DABCE, and B, now at 2, would go to 1 and leave DBACE.
    const std::size_t from = row.find(letter);
    tutorial.KeyStrokes[place] = {at(kRulerTiles, static_cast<int>(from)), at(kRulerTiles, place)};
    row.erase(from, 1).insert(place++, 1, letter);
  }
}

}  // namespace

// The masks come first, because the extra mask for the wheels, the raised handle and the
// demonstration are all hung on them.
void AddTutorial(Node& root) {
  Node& overlay = root.AddChild("Tutorial", {}, kCanvasSize);
  overlay.Add<HitArea>();
  auto& tutorial = overlay.Add<TutorialComp>();
  for (std::size_t i = 0; i < kMasks.size(); ++i) tutorial.Masks[i] = &AddMask(overlay, kMasks[i]);
  // The pages are turned by the wheels as well as by the dots.
  const Vec2 dots = kMasks[SecondMask].Centre();
  // Places under a mask count from its centre, so that centre is taken off both corners.
  AddMask(*tutorial.Masks[SecondMask], {kWheelsBay.min - dots, kWheelsBay.max - dots});
  // The real handle is still locked, and dim, while it is being pointed at.
  AddPicture(*tutorial.Masks[ChatMask_UpperLid], "desk/handle_up");
  for (const Note& note : kNotes) tutorial.Panels[note.panel] = &AddNote(overlay, note);
  AddPlugboardDemo(overlay, tutorial);
  SetRulerWayPoints(tutorial);
  AddCipherHelp(overlay, tutorial);

  Button& exit = AddTermButton(overlay, "HELP_LEAVE", kBrassButton, {-210, -120}, {56, 24},
                               [&tutorial] { tutorial.HelpOutClicked(); });
  // The same press ends the step under it, and what follows that step may lock input.
  exit.clicksOnPress = true;
  exit.node().Add<Hover>(DialogueHoverHandlers::OnButton, DialogueHoverHandlers::OffButton);
  tutorial.ExitButtonCG = &exit.node().Add<Group>();
  tutorial.ExitButtonCG->Hide();
}

}  // namespace oska
