// The parts of a scene that are not seen, or hardly.
#include "build_settings.h"
#include "core/cursor_control.h"
#include "core/dialogue_cue.h"
#include "core/game_controller.h"
#include "core/save_control.h"
#include "core/sound_controller.h"
#include "core/steam_script.h"
#include "scenes/common/parts.h"

namespace oska {

// Each service gets a node of its own directly under `root`. The version, the developer flag and
// the solved episode are set on the controller right away, so they are in place before the save,
// sound and Steam services are added.
void AddCoreServices(Node& root) {
  auto& game = root.AddChild("GameController").Add<GameController>();
  game.GameVersion = build::kGameVersion;
  game.IsForDev = build::kIsForDev;
  game.SolvedEpisode = build::kSolvedEpisode;
  root.AddChild("SaveControl").Add<SaveControl>();
  root.AddChild("SoundController").Add<SoundController>();
  root.AddChild("SteamScript").Add<SteamScript>();
}

CursorControl& AddCursor(Node& root) { return root.AddChild("Cursor").Add<CursorControl>(); }

void AddDialogueCue(Node& root, Vec2 at) {
  // The component goes on the picture's own node, inside the node that holds `at`, so its position
  // there counts from that place.
  AddPicture(root.AddChild("DialogueCue", at), "ui/arrow_right").node().Add<DialogueCue>();
}

}  // namespace oska
