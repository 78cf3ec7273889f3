/*
 * Drives the game by pushing pointer and key events into the headless backend and stepping the
 * engine a frame at a time. The data folder is filled first, so the game starts from saved state
 * as after an earlier run. Waits are loops over Frame(), and taps and drags by path go through
 * Reach(), which holds them back until the object can be hit. The calls that take a point skip
 * that check and act at once.
 */
#include "support/player.h"

#include <algorithm>

#include "build_settings.h"
#include "core/game_controller.h"
#include "core/save_control.h"
#include "platform/storage/files.h"
#include "platform/widgets/button.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"
#include "scenes/scenes.h"

namespace oska {
namespace {

namespace fs = std::filesystem;
using Kind = InputEvent::Kind;

// Runs while the backend's arguments are worked out, so the saves are on disk before the backend
// and the engine exist.
fs::path Prepared(const fs::path& folder, const Launch& launch) {
  fs::create_directories(folder);
  Preferences preferences(folder / "preferences.json");
  if (launch.language) {
    preferences.SetInt("LanguageIndex", *launch.language);
    preferences.SetInt("LanguageDone", 1);
  }
  if (!launch.progress.empty()) {
    ProgressTable table = SaveControl::Defaults();
    // A change replaces the default entry of the same name, so it must name one that the defaults
    // hold.
    for (const auto& change : launch.progress) {
      *std::ranges::find(table, change.first, &ProgressTable::value_type::first) = change;
    }
    WriteFileAtomically(folder / "progressSave.dat", EncodeProgress(table));
    preferences.SetInt("ProgressShouldBeLoaded", 1);
  }
  // Written last, so a launch's own preferences win over the language and progress flags set
  // above.
  for (const auto& [key, value] : launch.preferences) preferences.SetInt(key, value);
  preferences.Save();
  return folder;
}

// Depth first: the node's own label, then each child's whole subtree in order.
const Label* FirstLabel(const Node& node) {
  if (const auto label = node.Get<Label>()) return label.get();
  for (const auto& child : node.children()) {
    if (const Label* label = FirstLabel(*child)) return label;
  }
  return nullptr;
}

}  // namespace

// Episode 3 gives CHAPTER_OPEN 2, TUTORIAL_DONE 1 and the three items as 1. The prologue, episode
// 0, gives -1, 0 and the items as 0.
Launch AtEpisode(int episode, int language) {
  Launch launch{.firstScene = "Episode", .language = language};
  launch.progress = {{"CHAPTER_OPEN", episode - 1}, {"TUTORIAL_DONE", episode > 0}};
  for (const char* flag : {"ITEM_12", "ITEM_13", "ITEM_15"}) {
    launch.progress.emplace_back(flag, episode > 2);
  }
  // The memo's first openings in logs 5 and 8 bring in the pad and the grille.
  if (episode > 5) launch.preferences.emplace_back("EverOTPOn", 1);
  if (episode > 8) launch.preferences.emplace_back("EverGrilleOn", 1);
  return launch;
}

// Members are built in the order the class declares them: the log and its capture come before the
// engine, so its start is logged too, and freshFolder_ comes before the backend that may need its
// path.
Player::Player(const Launch& launch)
    : capture_([this](std::string_view line) { log_.emplace_back(line); }),
      backend_(
          Prepared(launch.dataFolder.empty() ? freshFolder_.path() : launch.dataFolder, launch),
          launch.screen.width, launch.screen.height),
      engine_(backend_, build::kAssetFolder, launch.seed) {
  StartGame(engine_.stage(), launch.firstScene);
  Frame();
}

void Player::Frame() {
  const float seconds = frameSeconds();
  backend_.Advance(seconds);
  engine_.Step(seconds);
  if (onFrame) onFrame();
}

void Player::Wait(float seconds) {
  for (const double end = Clock::Now() + seconds; !Clock::HasReached(end);) Frame();
}

// The condition is asked before the deadline. One that already holds costs no frame, and one that
// comes true in the very frame that reaches the deadline still counts.
void Player::WaitUntil(std::string_view what, const Condition& condition, float patience) {
  for (const double end = Clock::Now() + patience; !condition(); Frame()) {
    if (!Clock::HasReached(end)) continue;
    throw PlayerError(fmt::format("Waited {} s in vain for {} (in {})", patience, what, Scene()));
  }
}

void Player::WaitForScene(std::string_view name, float patience) {
  WaitUntil(
      fmt::format("the scene {}", name), [&] { return Scene() == name; }, patience);
}

void Player::Tap(std::string_view path) { TapAt(Reach(path)); }

// Only the start has to be within reach; the end may be any place.
void Player::Drag(std::string_view path, Vec2 by) {
  const Vec2 from = Reach(path);
  DragAt(from, from + by);
}

void Player::TapAt(Vec2 point) {
  Press(point);
  Release();
}

// Eight even moves, a frame each: a drag of 80 units passes through every tenth. With the press
// and the release it takes 11 frames.
void Player::DragAt(Vec2 from, Vec2 to) {
  constexpr int kSteps = 8;
  Press(from);
  for (int step = 1; step <= kSteps; ++step)
    MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
  Release();
}

void Player::Press(Vec2 point) {
  // Kept because Release() takes no point and lifts the finger where it last was.
  finger_ = point;
  backend_.Push({Kind::PointerDown, point});
  Frame();
}

void Player::MoveTo(Vec2 point) {
  finger_ = point;
  backend_.Push({Kind::PointerMove, point});
  Frame();
}

// Two frames: by the end of the second, whatever the tap has locked is locked.
void Player::Release() {
  backend_.Push({Kind::PointerUp, finger_});
  backend_.Push({Kind::PointerGone});
  Frame();
  Frame();
}

void Player::PressBack() {
  backend_.Push({.kind = Kind::KeyDown, .isEscape = true});
  backend_.Push({Kind::KeyUp});
  Frame();
  Frame();
}

Node& Player::Find(std::string_view path) {
  Node* node = engine_.stage().root().Find(path);
  if (!node) throw PlayerError(fmt::format("There is no {} in {}", path, Scene()));
  return *node;
}

// Climbs from the target, and from whatever the hit test finds at the target's centre, to the
// nearest press handler. Both must be the same one, so something in front that takes presses makes
// the answer no, as does a target with no handler at or above it.
bool Player::CanReach(std::string_view path) {
  Node& root = engine_.stage().root();
  const Node* target = root.Find(path);
  if (!target) return false;
  const Vec2 place = target->CanvasRect().Centre();
  const auto button = target->Get<Button>();
  if (!kCanvas.Contains(place) || (button && !button->interactable())) return false;
  // A part of a larger control, such as a tile of a row, is reached through that control.
  const Node* wanted = target;
  while (wanted && !wanted->Get<PressHandler>()) wanted = wanted->parent();
  const Node* hit = HitTest(root, place);
  while (hit && !hit->Get<PressHandler>()) hit = hit->parent();
  return hit && hit == wanted;
}

// Like a person, it waits for the object to stand still, and for input to have been free a moment.
Vec2 Player::Reach(std::string_view path) {
  // The place has to be the same on two checks running. The first free check only stores it, and a
  // blocked one empties it, so the count starts afresh. Two blocked checks compare equal as well,
  // which is why isFree is asked once more at the end.
  std::optional<Vec2> last;
  WaitUntil(fmt::format("{} to be within reach", path), [&] {
    const bool isFree = CanReach(path) && Game().IsTouchAvailable && Game().TouchStack == 0;
    const auto now = isFree ? std::optional(PlaceOf(path)) : std::nullopt;
    return std::exchange(last, now) == now && isFree;
  });
  return *last;
}

std::string Player::TextOf(std::string_view path) {
  const Label* label = FirstLabel(Find(path));
  if (!label) throw PlayerError(fmt::format("{} has no text", path));
  return label->text();
}

int Player::CountLogged(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      log_, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

int Player::CountHeard(std::string_view sound) const {
  return static_cast<int>(std::ranges::count(backend_.Sounds(), sound, &PlayedSound::name));
}

void Player::Screenshot(const fs::path& file) {
  engine_.Draw();
  backend_.SavePng(file);
}

// A half-transparent graphic in a group at 0.5 gives 0.25. A node without a graphic starts from 1,
// and a disabled graphic gives 0.
float Visibility(const Node& node) {
  const Graphic* graphic = node.graphic();
  float alpha = 1;
  if (graphic) alpha = graphic->enabled ? graphic->DrawnColor().a : 0;
  for (const Node* each = &node; each; each = each->parent()) {
    if (!each->active) return 0;
    if (each->group()) alpha *= each->group()->alpha.Get();
  }
  return alpha;
}

}  // namespace oska
