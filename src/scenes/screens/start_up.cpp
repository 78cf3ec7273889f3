// The language choice and the logo.
#include "core/settings.h"
#include "frontend/language_scene_control.h"
#include "frontend/logo_control.h"
#include "scenes/common/parts.h"
#include "scenes/scenes.h"

namespace oska {

void BuildLanguageScene(Node& root) {
  // StartGame leaves this scene to bring in the core services itself, whereas it adds them for any
  // other that is built first.
  AddCoreServices(root);
  AddCursor(root);
  auto& director = root.Add<LanguageSceneControl>();
  Node& screen = root.AddChild("LanguagePanel");
  // The group holds the sea and the panel but not the cursor, which hangs on the root.
  director.CG = &screen.Add<Group>();
  AddSeascape(screen, 0.8f);

  Node& panel = AddFrame(screen, kPanel, {-100, 0}, {190, 212}).node();
  AddPicture(panel, "prints/logo", {0, 68}).node().scale.Set(0.7f);
  // The terms and the director's buttons are paired by index, so both lists must keep the same
  // order. The rows stand at 21, -10, -41 and so on.
  for (int i = 0; i < std::ssize(kLanguageTerms); ++i) {
    const auto choose = [&director, i] {
      director.LanguageClicked(LanguageSceneControl::kButtons[i]);
    };
    WithHover(director, AddTermButton(panel, kLanguageTerms[i], kBrassButton,
                                      {0, Along(21, -31, i)}, {136, 26}, choose));
  }
}

void BuildLogoScene(Node& root) {
  auto& director = root.Add<LogoControl>();
  director.VP = &root.AddChild("Film").Add<VideoPlayer>();
  director.LogoVideo = "logo";
  director.LogoVideo_China = "logo_zh";
  // These have no words in them.
  director.VCs = director.VCs_China = {"intro_0", "intro_1", "intro_2", "intro_3", "ending_clip"};
}

}  // namespace oska
