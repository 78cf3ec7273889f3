/*
 * Keeps the list of bubbles and the state of the line in progress. A new bubble sets AniIsOn,
 * Listen arms it for a tap, and EndLine clears the flag on which the script waits. In the desk's
 * scene each new bubble also trims and fades the older ones.
 */
#include "messenger/chatting_canvas_control.h"

#include <fmt/core.h>

#include "core/game_controller.h"
#include "core/settings.h"

namespace oska {
namespace {

// Both the limit and the divisor of the fade, so the oldest of a full list still shows at a
// quarter.
constexpr std::size_t kOverlayBubbles = 4;

}  // namespace

void ChattingCanvasControl::Start() {
  originalChatPos = node().position.Get();
  if (InScene(GameController::EPISODE)) CG.Hide();
}

void ChattingCanvasControl::Update() {
  if (!PollRelease()) return;
  // Tells the bubble in progress to stop typing, while the flag below records the tap itself.
  isWritingNeeded = false;
  isNextButtonClicked = true;
}

void ChattingCanvasControl::Listen() {
  isWritingNeeded = isInteractable = true;
  // Forgets an earlier tap, which would otherwise count for this line.
  isNextButtonClicked = false;
}

void ChattingCanvasControl::EndLine() { isInteractable = AniIsOn = false; }

void ChattingCanvasControl::ShowMessageBox(std::string content, ChatSpeaker sentOrReceived,
                                           bool isLast) {
  NewBubble().MessageDetail(std::move(content), sentOrReceived, isLast);
}

void ChattingCanvasControl::ShowMessageBoxInEpisode(std::string content,
                                                    ChatSpeaker sentOrReceived) {
  NewBubble().MessageForEpisodeDetail(std::move(content), sentOrReceived);
}

ChatDetailListComp& ChattingCanvasControl::NewBubble() {
  AniIsOn = true;
  madeList.push_back(&DetailPrefab(SR->content()));
  if (InScene(GameController::EPISODE)) SetAlphaMadeList();
  return *madeList.back();
}

void ChattingCanvasControl::DropOldest() {
  madeList.front()->node().Destroy();
  madeList.pop_front();
}

void ChattingCanvasControl::SetAlphaMadeList() {
  while (madeList.size() > kOverlayBubbles) DropOldest();
  // Counts down to zero at the newest: four bubbles get 0.25, 0.5, 0.75 and 1, while two get 0.75
  // and 1.
  std::size_t age = madeList.size();
  for (ChatDetailListComp* bubble : madeList) {
    bubble->ChageAlpha(1 - static_cast<float>(--age) / kOverlayBubbles);
  }
}

// At the desk no bubble is cut by the window's edge: the oldest make way for a tall new one.
void ChattingCanvasControl::ScrollDownToBottom() {
  SR->ScrollToBottom();
  if (!InScene(GameController::EPISODE)) return;
  const auto overflows = [this] { return SR->content().size.Get().y > SR->node().size.Get().y; };
  if (!overflows()) return;
  // The newest bubble is kept even if it is taller than the window by itself.
  while (madeList.size() > 1 && overflows()) {
    DropOldest();
    SR->ScrollToBottom();
  }
  SetAlphaMadeList();
}

void ChattingCanvasControl::SetWindow(Rect window) const {
  SR->node().position.Set(window.Centre());
  SR->node().size.Set(window.Size());
  SR->ScrollToBottom();
}

void ChattingCanvasControl::ResetAllPrefabs() {
  for (const ChatDetailListComp* bubble : madeList) bubble->node().Destroy();
  madeList.clear();
}

Routine ChattingCanvasControl::OnOffChattingCG(bool onOff, float t) {
  CG.alpha.To(onOff ? 1 : 0, t);
  co_await Seconds(t + 0.1f);
  // Input changes only after the fade and a tenth of a second more, in both directions.
  CG.TakeInput(onOff);
}

void ChattingCanvasControl::Hush() {
  // Set as well as stopping the sound, because a voice loop asked for later must be refused too.
  isHushed = true;
  StopSFX();
}

void ChattingCanvasControl::PlayTextSound(ChatSpeaker n) {
  if (isHushed) return;
  // The speaker's enum value names the file, so kTomas plays voice_3; reordering ChatSpeaker would
  // swap the voices.
  ChatBoxAudioSource.PlayLoop(fmt::format("sounds/voice_{}", static_cast<int>(n)), EffectVolume(5));
}

void ChattingCanvasControl::PlayTextPopUp(int i) {
  ChatBoxAudioSource.PlayOnce(fmt::format("sounds/pop_{}", i), EffectVolume(5));
}

void ChattingCanvasControl::HeartSoundPlay(int i) {
  HeartAudioSource.PlayOnce(fmt::format("sounds/heart_{}", i), EffectVolume(2));
}

}  // namespace oska
