// The tutorial's highlight panels, each a note that points at one part of the desk, and the masks
// that show that part sharp through the blur.
#pragma once

#include <cstdint>

namespace oska {

enum TutorialPanel : std::uint8_t {
  FirstCG,        // what the game is about
  SecondCG,       // wheels and dots
  BeforeThirdCG,  // wires
  ThirdCG,        // plugging
  FourthCG,       // unplugging
  FifthCG,        // lamps
  UnplugAllCG,
  SixthCG,     // the ruler's tiles
  SeventhCG,   // its strip
  EighthCG,    // sliding the strip
  NinethCG,    // keywords
  TenthCG,     // laying one out
  EleventhCG,  // the switch
  SubtitleCG,
  TwelvethCG,  // the menu button
  BrokenCG,
  CipherCG,  // the help page; the only one that takes input
  ChatCG_Wheel,
  ChatCG_Memo,  // the receipt
  ChatCG_BigMemo,
  ChatCG_UpperLid,
  ChatCG_BigMemo2,  // the memo's help button
  kTutorialPanelCount,
};

enum TutorialMask : std::uint8_t {
  SecondMask,
  ThirdMask,
  FifthMask,
  UnplugAllMask,
  SixthMask,
  SeventhMask,
  EighthMask,
  NinethMask,
  EleventhMask,
  TwelvethMask,
  SubtitleMask,
  ChatMask_Wheel,
  ChatMask_Memo,
  ChatMask_UpperLid,
  ChatMask_BigMemo,
  ChatMask_BigMemo_HINT,
  kTutorialMaskCount,
  kNoMask = kTutorialMaskCount,
};

}  // namespace oska
