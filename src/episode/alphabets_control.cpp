/*
 * Turns a text into orders for the cards of the letter board. ShowChapterString picks the page
 * that the wheels stand at unless it is given a text, and ShowStringOnFlipCard parses it, then
 * lays or clears the cards in reading order. That order matters, because a card's place is
 * measured from its left neighbour's TargetX. The cards are reached through tmpCards(), so
 * isLongString has to be set first.
 */
#include "episode/alphabets_control.h"

#include "core/touch_lock.h"
#include "desk/top_item_comp.h"
#include "episode/main_scene_control.h"
#include "episode/page_dots_comp.h"
#include "episode/plug_dragging_comp.h"
#include "episode/subtitle_comp.h"
#include "platform/base/log.h"

namespace oska {
namespace {

// The credits and the promotion have a board too, but no desk around it.
bool IsAtDesk() { return InScene(GameController::EPISODE); }

void Slide(FlipCardComp& card, float x) {
  if (!InScene(GameController::CREDITS)) card.node().MoveX(x, 0.25f, Ease::OutBounce);
}

// Only A to Z, 0 to 25, are looked up in AlphabetDic; the blank and punctuation pass unchanged, as
// does every symbol once the episode is solved.
FlapSymbol ThroughPlugboard(FlapSymbol symbol) {
  const bool isMapped = IsAtDesk() && symbol < kFlapBlank && !MainSceneControl::me->IsSolved;
  return isMapped ? PlugDraggingComp::me->AlphabetDic[symbol] : symbol;
}

}  // namespace

void AlphabetsControl::ShowChapterString(std::optional<std::string_view> s) {
  const MainSceneControl& desk = *MainSceneControl::me;
  // The switch is for chapters before the one in progress, and it is updated even when `s` is
  // given.
  if (desk.IsOnSecretPage() && desk.CurrentChapterNum < desk.CurrentEpisode) {
    TopItemComp::me->TurnOnButton(TopItemSlot::Encoded, false);
  } else {
    TopItemComp::me->DeleteButton(TopItemSlot::Encoded, false);
  }
  if (s) {
    ShowStringOnFlipCard(*s);
    return;
  }

  Log("Current Chapter is {}, current Page is {}", desk.CurrentChapterNum, desk.CurrentPageNum);
  SubtitleComp::me->ShowSubtitle(SubtitleComp::kCurrentPage);
  PageDotsComp::me->ResetAllDots();
  if (desk.CurrentChapterNum >= kEpisodeCount) return;
  if (desk.CurrentChapterNum <= 2) Log("Full page number is {}", desk.GetFullPage());
  const auto& view = desk.ShowsEnciphered() ? desk.ScriptStrings : desk.ScriptStrings_solved;
  ShowStringOnFlipCard(view[desk.CurrentChapterNum][desk.CurrentPageNum - 1]);
}

void AlphabetsControl::ShowStringOnFlipCard(std::string_view newString) {
  Log("PageText : {}", newString);
  const BoardText text = ParseBoardText(newString);
  isLongString = text.IsLong();
  Log("{}{}", text.cards.size(), isLongString ? "개의 긴 문장" : "개의 짧은 문장");
  StartRoutine("ChangeShortLongIE", ChangeShortLongIE());

  int index = 0;
  for (const BoardCard& card : text.cards) LayCard(index++, card);
  // A text without cards never reaches LayCard, so the flag is set here as well; cards read it
  // again at each step of their flip.
  IsSecretOn = text.isSecret;
  while (index < text.Size().CardCount()) ClearCard(index++);
}

// OriginalNum is the letter before the plugboard, so a card is found by its text and not by what
// it shows now.
void AlphabetsControl::ChangeAlphabetAfterPlugging(int mAlphabet, int mCounterpart) {
  for (FlipCardComp* card : tmpCards()) {
    if (card->OriginalNum == mAlphabet) card->ShowAlphabet(mCounterpart);
  }
}

std::span<FlipCardComp* const> AlphabetsControl::tmpCards() const {
  return isLongString ? FlipCards_Long : FlipCards;
}

void AlphabetsControl::LayCard(int index, const BoardCard& laid) {
  FlipCardComp& card = *tmpCards()[index];
  IsSecretOn = laid.isSecret;
  if (!IsRowStart(index)) {
    // Three cards with a gap before the third stand at x, x + 31 and x + 72.
    const float pitch = laid.followsGap ? kCardPitchOverGap : kCardPitch;
    card.TargetX = tmpCards()[index - 1]->TargetX + pitch;
    // Enciphered text stands in even columns.
    const bool isEnciphered = IsSecretOn && IsAtDesk() && MainSceneControl::me->ShowsEnciphered();
    // TargetX stays the running position even when the card goes to OriginalX, as the next card
    // measures from it.
    Slide(card, isEnciphered && !laid.followsGap ? card.OriginalX : card.TargetX);
  }
  card.IsHintOn = laid.isHint;
  card.OriginalNum = laid.symbol;
  card.ShowAlphabet(ThroughPlugboard(laid.symbol));
}

void AlphabetsControl::ClearCard(int index) {
  FlipCardComp& card = *tmpCards()[index];
  card.TargetX = IsRowStart(index) ? card.OriginalX : tmpCards()[index - 1]->TargetX + kCardPitch;
  Slide(card, card.TargetX);
  card.OriginalNum = kFlapBlank;
  card.ShowAlphabet(kFlapBlank);
}

bool AlphabetsControl::IsRowStart(int index) const {
  return index % (isLongString ? kLongBoard : kShortBoard).columns == 0;
}

Routine AlphabetsControl::ChangeShortLongIE() {
  const TouchLock lock;
  const bool grows = isLongString;
  if (std::exchange(isLongAlreadyOn, grows) == grows) co_return;
  for (Node* part : {&node(), OnLidAlphabets}) {
    part->scale.To(grows ? targetSize : originalSize, 0.5f, Ease::InExpo);
  }
  co_await Seconds(grows ? 0.4f : 0.3f);
  // Read anew after the wait, so the groups follow the latest size and not the one at the start.
  for (Group* part : {FourthCG, SeventhCG}) part->alpha.To(isLongAlreadyOn ? 1 : 0, 0.15f);
  co_await Seconds(grows ? 0.2f : 0.25f);
}

}  // namespace oska
