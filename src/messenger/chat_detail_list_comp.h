// One bubble of the messenger. It sets itself up as one of four kinds, and keeps the messenger busy
// until its line is over.
#pragma once

#include <functional>
#include <string>

#include "messenger/chat_speaker.h"
#include "platform/widgets/group.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"

namespace oska {

class ChatDetailListComp : public Component {
 public:
  using Component::Component;

  Label* ChatText = nullptr;  // as wide as a line may grow
  Image* CaesarImage = nullptr;
  Node* HeartBeatRT = nullptr;  // clips the traces
  Image* AliveImage = nullptr;
  Image* DeadImage = nullptr;
  // Wraps the bubble round content of that size, on that speaker's side and in their look.
  std::function<void(Vec2 contentSize, ChatSpeaker)> Dress;

  // Typed out, and then held for a time that grows with its length.
  void MessageDetail(std::string content, ChatSpeaker sentOrReceived, bool isLast);
  // These two are there at once, and wait for a tap.
  void MessageForEpisodeDetail(std::string content, ChatSpeaker sentOrReceived);
  void ImageForEpisodeDetail();
  // The pulse of the lamp's monitor.
  void HeartBeatDetail(bool isAlive);

  // The age fade: words, name and picture fade with their bubble.
  void ChageAlpha(float a) { CG.alpha.Set(a); }

 private:
  void SetText(std::string content, ChatSpeaker speaker);
  void Show(Vec2 contentSize, ChatSpeaker speaker) const;
  Routine MessageUpdate(ChatSpeaker sfxNum, bool IsLast);
  static Routine MessageUpdateEpisode();
  Routine HeartBeatUpdate(Vec2 traceSize);

  Group& CG = node().Add<Group>();
};

}  // namespace oska
