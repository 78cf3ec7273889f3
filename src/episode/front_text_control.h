// The narration overlay: one large text over a blurred screen. It shows each episode's title card,
// types out the opening narration, and is the backdrop of every tutorial. It takes no input lock:
// while it is up, it catches the pointer itself.
#pragma once

#include <string>

#include "core/tap_listener.h"
#include "platform/media/audio_source.h"
#include "platform/widgets/group.h"
#include "platform/widgets/label.h"

namespace oska {

class FrontTextControl : public Component, public Singleton<FrontTextControl>, public TapListener {
 public:
  using Component::Component;

  Label* ThoughtText = nullptr;
  Graphic* BlurColorImage = nullptr;

  bool isThoughtOn = true;

  // The title card of the episode in progress, and the first-time tutorial behind it.
  Routine EP2Write();
  Routine NoTitleAfterEnding();
  void ReadyForNextChapterAni();

  Routine PrologueWrite();
  void StopSFX() { ChatBoxAudioSource.Silence(); }

  Routine PrepareForTutorial();
  void PrepareForTutorialShort() { RaiseBackdrop(0); }
  // Sets the saved variable `s`, if there is one, to 1.
  Routine EndTutorial(std::string s = {});

  void Start() override;
  void Update() override;

 private:
  void GoUp();
  void GoDown();
  void RaiseBackdrop(float seconds);
  Routine FadeTo(float blur);
  Routine Close();
  Routine ShowCard(std::string text);
  Routine WaitForTap();
  Routine ThoughtsUpdate(std::string mContent, bool isLast);
  Routine ResetAll();
  void PlayTextSound();
  void ImpactSoundPlay();

  Group& FrontTextCG = node().Add<Group>();
  AudioSource& ChatBoxAudioSource = node().Add<AudioSource>();
  AudioSource& BoxAudioSource = node().Add<AudioSource>();
  Vec2 originalChatboxPos;
  Vec2 targetChatboxPos;        // while it is pressed
  bool isWritingNeeded = true;  // a tap completes the text, rather than going on
};

}  // namespace oska
