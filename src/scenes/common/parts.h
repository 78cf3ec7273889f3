// The parts that more than one scene has. Each adds itself to `parent`, in front of what is there.
#pragma once

#include "frontend/setting_line.h"
#include "scenes/common/kit.h"

namespace oska {

class AlbumComp;
class AlphabetsControl;
class ChattingCanvasControl;
class CursorControl;
class FrontTextControl;
class SubtitleComp;

// The services that outlive scenes.
void AddCoreServices(Node& root);
CursorControl& AddCursor(Node& root);
// By default in the screen's lower right corner.
void AddDialogueCue(Node& root, Vec2 at = {226, -121});

// The rock at night, with its beam; `light` is 1 for the title, and less behind other things.
void AddSeascape(Node& parent, float light);
Image& AddLogo(Node& parent, Vec2 at, float scale = 1);
// `onArrow` is told whether it was the left one.
SettingLine AddSettingLine(Node& parent, std::string name, float y,
                           const std::function<void(bool isLeft)>& onArrow);
void AddVolumeLines(Node& parent, VolumeOptions& options, float top);

// The well that the cards stand in; its rectangle is on the desk's picture.
inline constexpr Rect kBoardWell{{-224, -18}, {224, 107}};
// `inset` is from the well's left edge to the first card.
AlphabetsControl& AddBoard(Node& parent, float inset);
// The board in a case of its own, for scenes without the desk.
void AddStandingBoard(Node& parent);

// `foot` is the middle of its lower edge.
SubtitleComp& AddSubtitleBar(Node& parent, Vec2 foot);
FrontTextControl& AddNarration(Node& parent);
ChattingCanvasControl& AddMessenger(Node& parent, Rect window);
AlbumComp& AddAlbum(Node& parent, Vec2 at);
// The room between the album's two rows of slot numbers, for a talk over it.
inline constexpr Rect kAlbumTalk{{-160, -34}, {160, 66}};

}  // namespace oska
