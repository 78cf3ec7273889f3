// The parts of the desk, and the places on it that the tutorial has to know too.
#pragma once

#include "scenes/common/kit.h"

namespace oska {

class LidComp;
class MainSceneControl;
class PluggingAniComp;
class SubtitleComp;
class TutorialComp;
class WireComp;

inline constexpr Rect kWheelsBay{{-238, -133}, {-182, -30}};
inline constexpr Rect kPlugboardBay{{-178, -133}, {184, -30}};
inline constexpr Rect kLampsBay = Rect::Around({212, -39}, {48, 12});
inline constexpr Rect kUnplugButton = Rect::Around({212, -72}, {44, 32});
inline constexpr Rect kSwitch = Rect::Around({151, 122}, {92, 24});
inline constexpr Rect kMenuButton = Rect::Around({-222, 122}, {30, 24});
inline constexpr Rect kTopHandle = Rect::Around({0, 122}, {72, 24});
inline constexpr Rect kReceipt = Rect::Around({200, 80}, {34, 52});
inline constexpr Vec2 kSubtitleFoot{29, -125};
// On the board's right frame, beside the chat. Neither lid, up or down, nor any tool puts a control
// there, so a tap too many to go on changes nothing; and no lesson's panel lies over it.
inline constexpr Vec2 kDialogueCue{226, 38};

inline constexpr Rect kMemo = Rect::Around({110, 22}, {170, 150});
inline constexpr Vec2 kMemoHelpButton{-71, 63};  // on the memo

// It lies over the board's lower rows, and leaves the plugboard free.
inline constexpr Rect kRuler = Rect::Around({0, 8}, {364, 72});
inline constexpr Rect kRulerTiles = Rect::Around({0, 7}, {338, 17});    // on the ruler
inline constexpr Rect kRulerStrip = Rect::Around({0, -12}, {338, 19});  // on the ruler
// Of the tile at that place, and of the letter under it.
float RulerColumn(int place);

Vec2 WirePlace(int letter);
Vec2 PlugPlace(int letter);
// Without a button: the plugboard adds that, and the tutorial's copies need none.
WireComp& AddWire(Node& cell, int letter);
PluggingAniComp& AddPlug(Node& cell, int letter);

void AddPlugboard(Node& desk);
void AddReverseHint(Node& desk);
void AddWheels(Node& desk, MainSceneControl& director);
void AddToolBar(Node& desk);
void AddLids(Node& desk);
void AddTranscript(Node& desk, SubtitleComp& bar);
void AddRuler(Node& tools);
// The memo, the grille and the pad; the receipt's strip is added to `desk`, over the tools.
void AddPapers(Node& tools, Node& desk);
void AddInGameMenu(Node& root);
void AddTutorial(Node& root);
void AddCipherHelp(Node& overlay, TutorialComp& tutorial);

}  // namespace oska
