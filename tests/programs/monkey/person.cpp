// How the person gets back to a clear desk, and makes sure that it still works.
#include "programs/monkey/person.h"

#include "core/game_controller.h"
#include "core/settings.h"
#include "desk/album_comp.h"
#include "desk/grille_comp.h"
#include "desk/otp_comp.h"
#include "desk/receipt_comp.h"
#include "desk/ruler_control.h"
#include "episode/subtitle_comp.h"
#include "frontend/in_game_menu_comp.h"
#include "messenger/tutorial_comp.h"
#include "programs/monkey/controls.h"
#include "programs/monkey/leftovers.h"
#include "support/moves.h"

namespace oska {
namespace {

// In seconds: enough for the whole ending, and the way back from the title.
constexpr float kPatience = 900;
// Longer than any pause that a sequence makes with input free.
constexpr float kRest = 3.5f;
// In seconds: the pause after a step of tidying, so that the next look at the screen finds it
// changed.
constexpr float kGlance = 0.2f;

struct Tool {
  const char* name;
  const char* body;  // what it is dragged by
  const char* key;
  int firstEpisode;
  bool (*isOpen)();
};

// CloseSomething goes through these in order, and TryTools tries a tool from its firstEpisode on:
// in episode 5 that is the ruler, the memo and the pad, but not yet the grille. The name doubles
// as the path to the tool's node and to its cross, as in "Ruler/Close".
constexpr auto kTools = std::to_array<Tool>({
    {"Grille", "grille_card", "TOOL_GRILLE", 8, [] { return GrilleComp::me->grilleIsOn; }},
    {"Ruler", "Ruler", "TOOL_RULER", 0, [] { return RulerControl::me->rulerIsOn; }},
    {"Memo", "Memo", "TOOL_MEMO", 1, [] { return ReceiptComp::me->paperIsOn; }},
    {"Pad", "Pad", "TOOL_PAD", 5, [] { return OTPComp::me->padIsOn; }},
});

bool IsOpen(const Tool& tool) { return tool.isOpen(); }
bool IsMenuOpen() { return InGameMenuComp::me->isMenuOn; }
bool IsBrowsing() { return AlbumComp::me->IsAlbumOn; }

// The black behind the album counts only while the album is in view. This reads through the `me`
// pointers of the desk, so Tidy asks IsFree first, which is false away from the desk.
bool IsAnythingOpen() {
  return IsMenuOpen() || IsBrowsing() || SubtitleComp::me->textListIsOn ||
         (IsAlbumInView() && AlbumComp::me->BackgroundBlack->catchesPointer) ||
         TutorialComp::me->TutorialCG.blocksPointer || std::ranges::any_of(kTools, IsOpen);
}

}  // namespace

void Person::Move() {
  if (!Tidy()) Advance();
}

// The condition is tested before a move, so that nothing is touched once it holds, and again
// afterwards, since the move itself may have fulfilled it.
void Person::PlayUntil(std::string_view what, const Player::Condition& condition) {
  const auto moveOn = [&] {
    if (!condition()) Move();
    return condition();
  };
  player_.WaitUntil(what, moveOn, kPatience);
}

// One clear look is not enough, as a sequence may pause with input free and then go on. Whatever
// Tidy finds to do starts the rest again: if its last step ends at 10.2 s, the desk counts as
// clear at 13.7 s. A game that has quit ends the wait at once, and its leftovers are not checked.
void Person::Recover() {
  double lastBusy = Clock::Now();
  const auto hasRested = [&] {
    if (Tidy()) lastBusy = Clock::Now();
    return player_.engine().HasQuit() || Clock::HasReached(lastBusy + kRest);
  };
  player_.WaitUntil("a clear desk", hasRested, kPatience);
  if (!player_.engine().HasQuit()) CheckForLeftovers(player_);
}

// False if there is nothing to read, to close or to wait for.
bool Person::Tidy() {
  if (IsFree() && !IsWaitingForTap() && !IsAnythingOpen()) return false;
  // Waiting text comes first, since it has to be read on before anything else can be reached.
  // While the touch stack is above 0 no branch applies, and the glance below is all that happens.
  if (IsWaitingForTap()) {
    ReadUntil(player_, "a tap to be taken", std::not_fn(IsWaitingForTap));
  } else if (Game().TouchStack == 0 && MainSceneControl::me) {
    CloseSomething();
  } else if (Game().TouchStack == 0) {
    LeaveScreen();
  }
  player_.Wait(kGlance);
  return true;
}

void Person::LeaveScreen() {
  // Tap stops at the first path within reach, so the order is the priority: the way out of a panel
  // is tried before the plain MENU_BACK of the screen.
  Tap({kLanguageTerms[0], "MENU_PLAY", "Options/MENU_BACK", "Language/MENU_BACK", "Sound/MENU_BACK",
       "Delete/MENU_NO", "Quit/MENU_NO", "SKIP", "MENU_BACK", "Slot 9"});
}

void Person::CloseSomething() {
  // The cipher help is closed even when input is not free; everything below needs a free desk. At
  // most one thing is touched in a call, and Tidy calls again for the next.
  if (Tap({"CipherHelp/Close"}) || !IsFree()) return;
  if (Tap({"ExitPanel/MENU_NO", "MENU_RESUME", "Transcript/Close", "PictureView/Close"})) return;
  if (IsBrowsing() && Tap({"arrow_down"})) return;
  for (const Tool& tool : kTools) {
    if (tool.isOpen() && Tap({fmt::format("{}/Close", tool.name)})) return;
  }
  // A lid that is already shut gets opened here, and a later call then shuts it over the tools.
  if (std::ranges::none_of(kTools, IsOpen)) return;
  // A cross is off the screen. Shutting the lid puts all tools away, unless they lie over it.
  if (Tap({LidComp::me->Lid_Top_IsOn ? "TopLid/Open" : "TopLid/Close"})) return;
  // The last resort for a tool whose cross and lid are both out of reach: drag it to the origin,
  // where its cross can be tapped next time. One at (300, -40) is carried by (-300, 40).
  for (const Tool& tool : kTools) {
    if (tool.isOpen() && Carry(tool.body, Vec2{} - player_.PlaceOf(tool.name))) return;
  }
}

void Person::TryTools() {
  // With the episode solved or the top lid locked, the menu is left untried as well.
  if (Desk().IsSolved || LidComp::me->IsTopLocked) return;
  for (const Tool& tool : kTools) {
    if (Desk().CurrentEpisode >= tool.firstEpisode) TryKey(tool.key, tool.isOpen);
  }
  if (Desk().CurrentEpisode != MainSceneControl::PROLOGUE) TryKey("TOOL_ALBUM", IsBrowsing);
  CloseLid(player_, LidSide::Top);
  player_.Tap("MenuButton");
  player_.WaitUntil("the menu", IsMenuOpen);
  Recover();
}

// Recovering after each key leaves a clear desk for the next one. It may shut the top lid on the
// way, which is why the lid is opened anew for every key.
void Person::TryKey(std::string_view key, bool (*hasOpened)()) {
  OpenLid(player_, LidSide::Top);
  player_.Tap(key);
  player_.WaitUntil(fmt::format("{} to open", key), hasOpened);
  Recover();
}

std::optional<Vec2> Person::PlaceToTouch(std::string_view path) {
  Node& root = player_.engine().stage().root();
  const Node* control = root.Find(path);
  // The `oska::` is needed: inside the class, the member of the same name hides the free function.
  // Empty if the node does not exist or has no place to touch.
  return control ? oska::PlaceToTouch(root, *control) : std::nullopt;
}

bool Person::Tap(std::initializer_list<std::string_view> paths) {
  // any_of stops at the first true, so a call makes one tap at most.
  return std::ranges::any_of(paths, [this](std::string_view path) {
    const auto place = PlaceToTouch(path);
    if (!place) return false;
    Log("[{:.2f}] Person: tap {}", Clock::Now(), path);
    player_.TapAt(*place);
    return true;
  });
}

bool Person::Carry(std::string_view path, Vec2 by) {
  const auto place = PlaceToTouch(path);
  if (!place) return false;
  Log("[{:.2f}] Person: drag {}", Clock::Now(), path);
  player_.DragAt(*place, *place + by);
  return true;
}

}  // namespace oska
