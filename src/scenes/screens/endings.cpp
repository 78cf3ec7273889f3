// The scenes that follow the last episode: the film, the credits, and the album once more.
#include "episode/subtitle_comp.h"
#include "frontend/credits_control.h"
#include "frontend/ending_ani_control.h"
#include "frontend/video_scene_control.h"
#include "scenes/common/parts.h"
#include "scenes/scenes.h"

namespace oska {

void BuildVideoScene(Node& root) {
  auto& director = root.Add<VideoSceneControl>();
  director.VP = &root.AddChild("Film").Add<VideoPlayer>();
  director.EndingVideo = "crossing";
  // The film is dark where its captions stand, and needs no bar behind them.
  AddSubtitleBar(root, {0, -127}).node().graphic()->enabled = false;
  director.BlackCurtain = &AddCurtain(root);
}

void BuildCreditsScene(Node& root) {
  AddCursor(root);
  auto& director = root.Add<CreditsControl>();
  AddSeascape(root, 0.45f);

  director.AllGOs = &root.AddChild("Credits");
  AddStandingBoard(*director.AllGOs);
  AddSubtitleBar(*director.AllGOs, {0, -92});
  // Low enough for its last words to come to rest in the middle of the screen.
  director.CreditsLowText =
      &AddText(*director.AllGOs, "", {0, -235}, {360, 0}, {{Font::Serif, 13, Align::Centre, 15}});
  director.CreditsLowText->node().pivot.y = 1;

  AddNarration(root);

  Button& back = AddTermButton(root, "MENU_BACK", kEnamelButton, {-206, -116}, {56, 24},
                               [&director] { director.BackButtonClicked(); });
  director.BackButtonCG_MOBILE = &WithHover(director, back).node().Add<Group>();

  director.BackBlackImage = &AddCurtain(root);
  director.BackBlackImage->catchesPointer = true;
  director.BackBlackCG = &director.BackBlackImage->node().Add<Group>();
  director.AndText =
      &AddTerm(root, "CREDITS_OPENING", {}, {400, 100}, {{Font::Serif, 18, Align::Centre, 20}});
}

void BuildEndingAlbumScene(Node& root) {
  AddCursor(root);
  root.Add<EndingAniControl>();
  AddAlbum(root, {});
  AddDialogueCue(root);
}

}  // namespace oska
