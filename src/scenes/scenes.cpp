/*
 * Registers each scene of a fixed table with the stage under its name, then asks for the first.
 * When a scene is built, core services and stored state are brought in beforehand if no game
 * controller exists yet, except for the language scene, which adds the services itself.
 */
#include "scenes/scenes.h"

#include "core/game_controller.h"
#include "core/settings.h"
#include "platform/scene/stage.h"
#include "scenes/common/parts.h"

namespace oska {
namespace {

struct Scene {
  const char* name;
  void (*build)(Node& root);
};

constexpr auto kScenes = std::to_array<Scene>({
    {"Language", BuildLanguageScene},
    {"Logo", BuildLogoScene},
    {"Menu", BuildTitleScene},
    {"Chatting", BuildChattingScene},
    {"Episode", BuildEpisodeScene},
    {"Video", BuildVideoScene},
    {"Credits", BuildCreditsScene},
    {"EndingAlbum", BuildEndingAlbumScene},
    {"Prologue", BuildPrologueScene},
    {"Promotion", BuildPromotionScene},
});

}  // namespace

void StartGame(Stage& stage, std::string_view firstScene) {
  for (const Scene& scene : kScenes) {
    // The entry may be held by reference, since the table is static and outlasts this call.
    stage.AddScene(scene.name, [&scene](Node& root) {
      // A build that starts elsewhere still needs what the language scene brings.
      if (!GameController::me && scene.build != BuildLanguageScene) {
        AddCoreServices(root);
        LoadStoredState();
      }
      scene.build(root);
    });
  }
  stage.LoadScene(std::string(firstScene));
}

}  // namespace oska
