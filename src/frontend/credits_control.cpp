/*
 * Plays the credits as a chain of routines: OpenScene lifts the black, CreditsWrite turns the
 * pages and then raises the roll, and EndSceneIE brings the black back and changes scene.
 * IsEndingOn picks the variant throughout. When it is set, text over black frames the credits and
 * CreditsWrite starts EndSceneIE itself; otherwise only the back button does.
 */
#include "frontend/credits_control.h"

#include "core/touch_lock.h"
#include "episode/alphabets_control.h"
#include "episode/subtitle_comp.h"
#include "platform/base/log.h"

namespace oska {
namespace {

constexpr int kPages = 7;
constexpr float kPageSeconds = 6;
constexpr float kRollSpeed = 20;

}  // namespace

void CreditsControl::Awake() { Game().CurrentScene = GameController::CREDITS; }

std::string CreditsControl::RollText() {
  std::string roll = Translate("CREDITS_9");
  for (const char* term :
       {"CREDITS_10", "CREDITS_11", "CREDITS_11_1", "CREDITS_12", "CREDITS_13"}) {
    roll += "\n\n\n" + Translate(term);
  }
  // The smallest print would not be legible on a phone.
  constexpr std::string_view kTiny = "<size=6>";
  // The search resumes at the replaced tag, which no longer matches, so the loop moves on and
  // ends.
  for (auto at = roll.find(kTiny); at != std::string::npos; at = roll.find(kTiny, at)) {
    roll.replace(at, kTiny.size(), "<size=8>");
  }
  return roll + std::string(11, '\n') + Translate("CREDITS_14");
}

Routine CreditsControl::OpenScene() {
  CreditsLowText->SetText(RollText());
  CreditsLowText->FitHeight();
  AndText->Fade(0);
  BackButtonCG_MOBILE->Hide();
  co_await Seconds(0.5f);
  if (Game().IsEndingOn) {
    co_await Seconds(1);
    co_await ShowAndText();
  }
  BackBlackImage->Fade(0, 3);
  co_await Seconds(3.5f);
  // The black group blocks input until its fade is over.
  BackBlackCG->TakeInput(false);
  StartRoutine("CreditsWrite", CreditsWrite());
}

Routine CreditsControl::CreditsWrite() {
  if (!Game().IsEndingOn) {
    Cursor().ShowIdleCursorAgain();
    BackButtonCG_MOBILE->TakeInput(true);
    BackButtonCG_MOBILE->alpha.To(1, 0.5f);
  }
  for (int page = 1; page <= kPages; ++page) {
    const std::string term = fmt::format("CREDITS_{}", page);
    // The board gets the page in cipher while the subtitle bar gets the same page in the player's
    // language.
    AlphabetsControl::me->ShowStringOnFlipCard(Texts().Translate(term, "CIPHER"));
    SubtitleComp::me->ShowSubtitle(page);
    co_await Seconds(page == kPages ? kPageSeconds + 3 : kPageSeconds);
  }

  const float height = CreditsLowText->RenderedSize().y;
  Log("RenderedHeight : {}", height);
  const float rise = height + 220;
  // The time follows from the distance, so the speed is the same for a roll of any length: a
  // height of 780 gives a rise of 1000 and 50 seconds.
  AllGOs->MoveY(AllGOs->y() + rise, rise / kRollSpeed, Ease::Linear);
  co_await Seconds(rise / kRollSpeed);
  if (Game().IsEndingOn) StartRoutine(EndSceneIE());
}

void CreditsControl::BackButtonClicked() {
  if (!AcceptClick()) return;
  // Otherwise the pages would go on turning behind the closing fade.
  StopRoutine("CreditsWrite");
  BackButtonCG_MOBILE->TakeInput(false);
  BackButtonCG_MOBILE->alpha.To(0, 0.5f);
  StartRoutine(EndSceneIE());
}

Routine CreditsControl::EndSceneIE() {
  const TouchLock lock;
  HoldCursor();
  BackBlackCG->TakeInput(true);
  co_await Seconds(0.1f);
  BackBlackImage->Fade(1, 3);
  co_await Seconds(4);
  if (Game().IsEndingOn) {
    AndText->SetText(Translate("CREDITS_0"));
    co_await ShowAndText();
    GameController::SceneChange(GameController::ENDING);
  } else {
    Game().IsFromCredits = true;
    GameController::SceneChange(GameController::TITLE);
  }
}

// Takes 6.5 seconds: two to fade in, two at full strength, two to fade out and half a second of
// black.
Routine CreditsControl::ShowAndText() const {
  AndText->Fade(1, 2);
  co_await Seconds(4);
  AndText->Fade(0, 2);
  co_await Seconds(2.5f);
}

}  // namespace oska
