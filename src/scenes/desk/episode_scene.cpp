// The desk, from the back: the desk and the album above it, the in-game menu, the blur, the
// tutorial and its chat, and the curtain.
#include "core/cursor_control.h"
#include "core/mobile_indicator_comp.h"
#include "desk/camera_comp.h"
#include "episode/main_scene_control.h"
#include "messenger/chatting_canvas_control.h"
#include "scenes/common/parts.h"
#include "scenes/desk/desk_parts.h"
#include "scenes/scenes.h"

namespace oska {
namespace {

void AddDesk(Node& world, MainSceneControl& director) {
  Node& desk = world.AddChild("Desk");
  AddPicture(desk, "desk/body");
  AddBoard(desk, 24);
  AddWheels(desk, director);
  AddToolBar(desk);
  AddPlugboard(desk);
  AddLids(desk);
  SubtitleComp& bar = AddSubtitleBar(desk, kSubtitleFoot);
  Node& tools = desk.AddChild("Tools");
  AddRuler(tools);
  AddPapers(tools, desk);
  AddReverseHint(desk);
  AddTranscript(desk, bar);
}

void AddTouchFeedback(Node& root) {
  CursorControl& cursor = AddCursor(root);
  cursor.IndicatorText = &AddText(cursor.node(), "", {0, 20}, {30, 16}, {{Font::Bold, 12}});
  root.Add<MobileIndicatorComp>().X_Mark = &AddPicture(root, "desk/x_mark");
  AddDialogueCue(root, kDialogueCue);
}

}  // namespace

void BuildEpisodeScene(Node& root) {
  auto& director = root.Add<MainSceneControl>();
  Node& world = root.AddChild("World");
  AddDesk(world, director);
  AddAlbum(world, {0, kAlbumCanvasHeight});
  AddInGameMenu(root);
  AddNarration(root);
  AddTutorial(root);
  Node& chatWorld = root.AddChild("ChatWorld");
  // Its top is inside the board's frame: a name over the frame's edge would look cut by it.
  AddMessenger(chatWorld, {{-160, -125}, {160, kBoardWell.max.y - 3}}).AlbumWindow = kAlbumTalk;
  root.AddChild("Camera").Add<CameraComp>().WorldLayers = {&world, &chatWorld};
  AddTouchFeedback(root);

  director.BackBlackImage = &AddCurtain(root);
  director.BackBlackImage->catchesPointer = true;
  director.BackBlackCG = &director.BackBlackImage->node().Add<Group>();
}

}  // namespace oska
