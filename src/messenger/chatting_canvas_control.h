// The messenger: a scrolling list of bubbles, one line in progress at a time. It fills the screen
// in its own scene; at the desk it is an overlay that keeps only the newest four, fading with age.
// The conversations are in chat_scripts.cpp.
#pragma once

#include <deque>
#include <functional>
#include <span>
#include <string>

#include "core/tap_listener.h"
#include "messenger/chat_detail_list_comp.h"
#include "platform/media/audio_source.h"
#include "platform/widgets/scroll_view.h"

namespace oska {

struct ChatLine;

class ChattingCanvasControl : public Component,
                              public Singleton<ChattingCanvasControl>,
                              public TapListener {
 public:
  using Component::Component;

  Group& CG = node().Add<Group>();
  ScrollView* SR = nullptr;
  std::function<ChatDetailListComp&(Node& parent)> DetailPrefab;
  Rect AlbumWindow;  // the list's, for a talk over the album

  std::deque<ChatDetailListComp*> madeList;  // oldest first
  bool AniIsOn = false;                      // a line is in progress
  bool isWritingNeeded = true;               // no tap has cut its typing short

  Routine ChattingAniIE();
  Routine EndingAniIE();
  Routine TutoChatting1IE();
  Routine TutoChatting2IE();
  Routine TutoChatting3IE();
  Routine TutoChatting4IE();
  Routine TutoChatting5IE();
  Routine TutoChatting6IE();
  Routine TutoChattingLEDIE();
  Routine TutoChattingLED2IE();

  // For the bubble in progress.
  void Listen();
  void EndLine();
  void ScrollDownToBottom();
  void PlayTextSound(ChatSpeaker n);
  void PlayTextPopUp(int i);
  void StopSFX() { ChatBoxAudioSource.Silence(); }
  // For a skip: the line in progress types on behind the curtain, and may not yet have begun to
  // speak, so it must stay silent from now on as well.
  void Hush();

  void Start() override;
  void Update() override;

 private:
  void ShowMessageBox(std::string content, ChatSpeaker sentOrReceived, bool isLast);
  void ShowMessageBoxInEpisode(std::string content, ChatSpeaker sentOrReceived);
  void ShowImageBoxInEpisode() { NewBubble().ImageForEpisodeDetail(); }
  void ShowHeartBeatBox(bool isAlive) { NewBubble().HeartBeatDetail(isAlive); }
  void HeartSoundPlay(int i);
  ChatDetailListComp& NewBubble();
  void DropOldest();
  void SetAlphaMadeList();
  void SetWindow(Rect window) const;
  void ResetAllPrefabs();
  Routine OnOffChattingCG(bool onOff, float t);

  void Show(const ChatLine& line);
  Routine Say(std::span<const ChatLine> lines);
  Routine OpenOverlay();
  Routine CloseOverlay();
  Routine TutorialChat(std::span<const ChatLine> lines);
  Routine AlbumChat(std::span<const ChatLine> lines);

  AudioSource& ChatBoxAudioSource = node().Add<AudioSource>();
  AudioSource& HeartAudioSource = node().Add<AudioSource>();
  Vec2 originalChatPos;
  bool isHushed = false;
};

}  // namespace oska
