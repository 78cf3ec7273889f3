/*
 * Shows each announcement for 6 seconds, then puts the first one back and leaves it standing.
 */
#include "frontend/promotion_scene_control.h"

#include "core/game_controller.h"
#include "episode/alphabets_control.h"

namespace oska {
namespace {

// Not counting the & signs, each of the four groups in a string is 12 characters long.
constexpr std::array CreditsStrings{
    "//////////// /&THE/OSKA&/// /AVAILABLE// /TENTH/JULY/",
    "//////////// /&R/—/KESTO&// /ON///////// /STEAM//////",
};

}  // namespace

void PromotionSceneControl::Awake() { Game().CurrentScene = GameController::PROMOTION; }

Routine PromotionSceneControl::CreditsWrite() {
  co_await Seconds(0.5f);
  for (const char* text : CreditsStrings) {
    AlphabetsControl::me->ShowStringOnFlipCard(text);
    co_await Seconds(6);
  }
  AlphabetsControl::me->ShowStringOnFlipCard(CreditsStrings.front());
}

}  // namespace oska
