// The plugboard: which wire is in which plug. Every change goes to the letter board at once, and is
// checked against the episode's answer; five correct pairs and no wrong one solve it.
#pragma once

#include <array>

#include "core/cursor_control.h"
#include "episode/episodes.h"
#include "platform/widgets/button.h"

namespace oska {

class PluggingAniComp;
class WireComp;

inline constexpr int kNoWire = -1;

class PlugDraggingComp : public Component,
                         public Singleton<PlugDraggingComp>,
                         public HoverHandlers {
 public:
  explicit PlugDraggingComp(Node& node) : Component(node) { InitAlphabetDic(); }

  enum PlugSound : std::uint8_t { kPlugSound, kUnplugSound, kSolvedSound };

  // By letter.
  std::array<PluggingAniComp*, kLetterCount> PlugAniComps{};
  std::array<WireComp*, kLetterCount> WireComps{};
  Button* UnplugButton_MOBILE = nullptr;

  // The plug of each wire; a free wire maps to itself.
  LetterMap AlphabetDic{};
  int AlphabetWaitingforConnection = kNoWire;
  // Some pair on the board would be right the other way round.
  bool ReverseNeeded = false;

  void AlphabetChange(int mInput, int mOutput);
  void ResetAllConnections();
  void StartConnectAni();
  void PlugSoundPlay(PlugSound i);
  void LockUnplugButton(bool b);
  // Sets the pointer's status to whether a tap on that plug can do anything.
  void CursorChange(int currentPlug) const;
  // Lets go of the waiting wire, if there is one.
  void DisWaitingForMobile();

  void ResetAllButtonClicked();
  void OnButton() const;

 private:
  struct Verdict {
    int correct = 0;
    bool hasWrong = false;
    bool hasReversed = false;
  };

  void InitAlphabetDic();
  Verdict Judge() const;

  AudioSource& BoxAudioSource = node().Add<AudioSource>();
  bool ledTutorialDone = false;
  bool IsButtonLocked = false;
};

}  // namespace oska
