// The messenger's own scene, and the two that only a special build starts in.
#include "frontend/prologue_scene_control.h"
#include "frontend/promotion_scene_control.h"
#include "messenger/chatting_scene_control.h"
#include "scenes/common/parts.h"
#include "scenes/scenes.h"

namespace oska {
namespace {

Node& AddSkipButton(Node& root, SkippableScene& director, Vec2 at) {
  const auto skip = [&director] { director.SkipButtonClicked(); };
  return WithHover(director, AddTermButton(root, "SKIP", kBrassButton, at, {52, 24}, skip)).node();
}

}  // namespace

void BuildChattingScene(Node& root) {
  AddCursor(root);
  auto& director = root.Add<ChattingSceneControl>();
  AddPicture(root, "chat/backdrop");
  AddTerm(root, "CHAT_TITLE", {0, 119}, {200, 14},
          {{Font::Bold, 9.5f, Align::Centre, 0, 4}, kBrass});
  AddMessenger(root, {{-166, -127}, {166, 103}});
  director.BackButton_MOBILE = &AddSkipButton(root, director, {207, -114});
  director.BlackCurtain = &AddCurtain(root);
}

void BuildPrologueScene(Node& root) {
  AddCursor(root);
  auto& director = root.Add<PrologueSceneControl>();
  AddSeascape(root, 0.9f);
  AddNarration(root);
  AddDialogueCue(root);
  director.BlackCurtain = &AddCurtain(root);
  // Over the curtain, so that it can be reached at any time.
  AddSkipButton(root, director, {207, 114});
}

void BuildPromotionScene(Node& root) {
  root.Add<PromotionSceneControl>();
  AddSeascape(root, 0.5f);
  AddStandingBoard(root);
}

}  // namespace oska
