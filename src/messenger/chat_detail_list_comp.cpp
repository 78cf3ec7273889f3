/*
 * Fills one entry of the chat with text, a picture or a heartbeat trace, and sees it through to
 * its end. The entry is first laid out at its full size and the list scrolled down; then a routine
 * waits briefly, calls Listen, and finally hands control back with EndLine. Taps arrive through
 * the messenger's shared flags, not through this class.
 */
#include "messenger/chat_detail_list_comp.h"

#include "core/cursor_control.h"
#include "core/settings.h"
#include "messenger/chatting_canvas_control.h"

namespace oska {
namespace {

constexpr float kArmingSeconds = 0.25f;
constexpr float kLastLineSpeed = 0.2f;

ChattingCanvasControl& Messenger() { return *ChattingCanvasControl::me; }

}  // namespace

void ChatDetailListComp::MessageDetail(std::string content, ChatSpeaker sentOrReceived,
                                       bool isLast) {
  // Hidden before the text is set, so that the line does not show whole before it is typed.
  ChatText->visibleCharacters = 0;
  SetText(std::move(content), sentOrReceived);
  StartRoutine(MessageUpdate(sentOrReceived, isLast));
}

void ChatDetailListComp::MessageForEpisodeDetail(std::string content, ChatSpeaker sentOrReceived) {
  SetText(std::move(content), sentOrReceived);
  // Speakers numbered above 2 share pop-up 2: 1 stays 1, and 3 becomes 2.
  Messenger().PlayTextPopUp(std::min<int>(sentOrReceived, 2));
  StartRoutine(MessageUpdateEpisode());
}

void ChatDetailListComp::ImageForEpisodeDetail() {
  CaesarImage->enabled = true;
  Show(CaesarImage->node().size.Get(), kInes);
  Messenger().PlayTextPopUp(1);
  StartRoutine(MessageUpdateEpisode());
}

void ChatDetailListComp::HeartBeatDetail(bool isAlive) {
  Image& trace = isAlive ? *AliveImage : *DeadImage;
  const Vec2 traceSize = trace.node().size.Get();
  trace.enabled = true;
  // Only the trace starts with no width; the entry around it gets the full size at once, so it
  // need not grow along.
  HeartBeatRT->size.Set({0, traceSize.y});
  Show(traceSize, kPlayer);
  StartRoutine(HeartBeatUpdate(traceSize));
}

void ChatDetailListComp::SetText(std::string content, ChatSpeaker speaker) {
  ChatText->SetText(std::move(content));
  // The height has to fit the new text before the size is read for the layout.
  ChatText->FitHeight();
  Show(ChatText->RenderedSize(), speaker);
}

void ChatDetailListComp::Show(Vec2 contentSize, ChatSpeaker speaker) const {
  Dress(contentSize, speaker);
  Messenger().ScrollDownToBottom();
}

// One tap both completes the typing and ends the hold.
Routine ChatDetailListComp::MessageUpdate(ChatSpeaker sfxNum, bool IsLast) {
  ChattingCanvasControl& messenger = Messenger();
  co_await Seconds(kArmingSeconds);
  messenger.Listen();
  messenger.PlayTextSound(sfxNum);
  co_await ChatText->TypeOut(IsLast ? kLastLineSpeed : TextSpeed(), &messenger.isWritingNeeded);
  messenger.StopSFX();

  // Counted from the end of the typing and longer for longer lines: a delay of 0.05 s and 40
  // characters hold for 2 s.
  const double holdEnd =
      Clock::Now() + static_cast<double>(TextDelay()) * ChatText->CharacterCount();
  while (!messenger.isNextButtonClicked && !Clock::HasReached(holdEnd)) co_await NextFrame();
  messenger.EndLine();
}

Routine ChatDetailListComp::MessageUpdateEpisode() {
  co_await Seconds(kArmingSeconds);
  Messenger().Listen();
  Cursor().ShowDialogueCursorAgain();
  // There is no time limit here: without a tap the line stays.
  co_await Until([] { return Messenger().isNextButtonClicked; });
  HoldCursor();
  Messenger().EndLine();
}

// Taps are heard, so that none is left over for the next line, but change nothing.
Routine ChatDetailListComp::HeartBeatUpdate(Vec2 traceSize) {
  co_await Seconds(kArmingSeconds);
  Messenger().Listen();
  HeartBeatRT->size.To(traceSize, 3);
  // Slightly longer than the 3 s of growth, so the trace is complete before the line ends.
  co_await Seconds(3.1f);
  Messenger().EndLine();
}

}  // namespace oska
