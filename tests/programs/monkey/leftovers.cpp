/*
 * Compares what the desk shows with the state it should reflect, and throws a PlayerError that
 * names the first mismatch. A table pairs each description with a test that reads the game's
 * global objects, and CheckForLeftovers runs through it before it looks at the panels that should
 * be closed. The tests expect finished animations, since a fade or a turning wheel caught halfway
 * counts as a mismatch.
 */
#include "programs/monkey/leftovers.h"

#include "core/save_control.h"
#include "desk/album_comp.h"
#include "desk/top_item_comp.h"
#include "episode/front_text_control.h"
#include "episode/plug_dragging_comp.h"
#include "episode/plugging_ani_comp.h"
#include "episode/subtitle_comp.h"
#include "episode/wheel_control.h"
#include "episode/wire_comp.h"
#include "messenger/chatting_canvas_control.h"
#include "messenger/tutorial_comp.h"
#include "programs/monkey/person.h"
#include "support/moves.h"

namespace oska {
namespace {

bool IsTutorialShowing() {
  const TutorialComp& tutorial = *TutorialComp::me;
  return std::ranges::any_of(tutorial.Panels, [](const Group* p) { return p->alpha.Get() > 0; }) ||
         std::ranges::any_of(tutorial.Masks, &Node::active) || tutorial.ExitButtonCG->blocksPointer;
}

// Three records must agree: each wire's plug, the letter map, and the number of plugs with the
// status Plugged. A solved desk is exempt.
bool IsPlugboardAtOdds() {
  if (Desk().IsSolved) return false;
  const PlugDraggingComp& board = *PlugDraggingComp::me;
  int connections = 0;
  for (const WireComp* wire : board.WireComps) {
    if (wire->PlugNumber != board.AlphabetDic[wire->WireNumber]) return true;
    // A wire on the plug of its own number counts as unconnected. If only wires 3 and 7 are
    // swapped, the count is 2, and exactly two plugs must be Plugged.
    if (wire->PlugNumber != wire->WireNumber) ++connections;
  }
  return connections != std::ranges::count(board.PlugAniComps, PluggingAniComp::PlugStatus::Plugged,
                                           &PluggingAniComp::plugStatusNow);
}

bool IsSubtitleWrong() {
  if (IsAlbumInView()) return false;
  const SubtitleComp& bar = *SubtitleComp::me;
  // Wrong in either direction: a bar that can be seen with the setting at 0, or text that cannot
  // be seen with any other setting.
  return Game().Subtitle == 0 ? Visibility(bar.node()) > 0 : Visibility(bar.SubText->node()) == 0;
}

bool IsSwitchWrong() {
  const bool belongs = Desk().IsOnSecretPage() && !Desk().IsOnCurrentEpisode();
  // The inequality catches both a switch that stayed and one that is missing.
  return !IsAlbumInView() && TopItemComp::me->IsShown(TopItemSlot::Encoded) != belongs;
}

bool IsWheelWrong() {
  const auto shows = [](const WheelControl& wheel, int stepsFromFirst) {
    // The comparison is exact, so a ribbon that stopped a fraction off its number is reported too.
    return wheel.NumberRibonTrans->y() ==
           -WheelControl::kNumberPitch * static_cast<float>(stepsFromFirst);
  };
  // Chapters count from 0 and pages from 1: on page 3 the page ribbon must stand at minus two
  // pitches.
  return !shows(*Desk().ChapterWheel, Desk().CurrentChapterNum) ||
         !shows(*Desk().PageWheel, Desk().CurrentPageNum - 1);
}

// While the last page waits, the album's key is alone on the bar.
bool IsKeyLeftOver() {
  using enum TopItemSlot;
  return Desk().lastPageIsWaiting &&
         std::ranges::any_of(std::array{Slide, Paper, OTP, Grille},
                             [](TopItemSlot key) { return TopItemComp::me->IsShown(key); });
}

bool IsPictureMissing() {
  // The last episode replaces some.
  if (Desk().CurrentEpisode >= MainSceneControl::EPISODE_10) return false;
  // Slots are numbered from 1. With CHAPTER_OPEN at 3, slots 1 to 3 must be opaque and take the
  // pointer; at 0 nothing is tested.
  for (int n = 1; n <= Saved("CHAPTER_OPEN"); ++n) {
    const Group& slot = *AlbumComp::me->ButtonCGs[n];
    if (!slot.blocksPointer || slot.alpha.Get() < 1) return true;
  }
  return false;
}

struct Leftover {
  const char* what;
  // A plain function pointer, so a lambda in the table can't capture anything.
  bool (*isThere)();
};

constexpr auto kLeftovers = std::to_array<Leftover>({
    {"a part of a tutorial", IsTutorialShowing},
    {"a chat", [] { return ChattingCanvasControl::me->CG.alpha.Get() > 0; }},
    {"the blur", [] { return FrontTextControl::me->BlurColorImage->fadeAlpha() > 0; }},
    {"a held cursor", [] { return Cursor().currentCursoeStatus == CursorStatus::NoShow; }},
    {"a plugboard that differs from its letter map", IsPlugboardAtOdds},
    {"a subtitle bar that differs from its setting", IsSubtitleWrong},
    {"a switch that does not suit the page", IsSwitchWrong},
    {"a wheel on the wrong number", IsWheelWrong},
    {"a tool's key on the last page", IsKeyLeftOver},
    {"an empty slot in the album", IsPictureMissing},
});

}  // namespace

void CheckForLeftovers(Player& player) {
  // The table's order decides which leftover is named when there are several.
  for (const Leftover& leftover : kLeftovers) {
    if (leftover.isThere()) throw PlayerError(fmt::format("Left behind: {}", leftover.what));
  }
  for (const char* path : {"Ruler", "Memo", "Pad", "Grille", "Transcript", "InGameMenu"}) {
    const Group& group = *player.Find(path).group();
    // Either sign is enough, because a panel faded to nothing can still swallow taps meant for the
    // desk. Each path must lead to a node that has a group.
    if (group.blocksPointer || group.alpha.Get() > 0) {
      throw PlayerError(fmt::format("Left behind: a closed {}", path));
    }
  }
}

}  // namespace oska
