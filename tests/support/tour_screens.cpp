/*
 * Tours what comes before and after the episodes: language, logo and title, the opening chat, then
 * the ending round to the title again. Each method starts on the scene where the one before it, or
 * the last episode, left off. Fixed waits choose the moment of a look, while scene changes and
 * chats are waited for by condition.
 */
#include "core/game_controller.h"
#include "core/settings.h"
#include "desk/album_comp.h"
#include "messenger/chatting_canvas_control.h"
#include "support/tourist.h"

namespace oska {
namespace {

// Asks for the exact number of lines, with their animation over, so it has to be polled frame by
// frame, as WaitUntil() does. The stops in a list must rise for the same reason.
bool HasSaid(std::size_t lines) {
  const ChattingCanvasControl& chat = *ChattingCanvasControl::me;
  return chat.madeList.size() == lines && !chat.AniIsOn;
}

}  // namespace

void Tourist::Arrive(int language) {
  See("language", 2);
  player_.Tap(kLanguageTerms.at(language));
  player_.WaitForScene("Logo");
  See("logo", 2.5f);
  See("intro", 5);
  player_.WaitForScene("Menu");
}

void Tourist::SeeTitle() {
  See("title", 4);
  SeeByTap("More/Plus", "title-more");
  player_.Tap("More/Close");
  SeeByTap("MENU_OPTIONS", "title-options");
  for (const std::string entry : {"MENU_LANGUAGE", "MENU_SOUND", "MENU_DELETE"}) {
    SeeByTap(entry, "title-" + entry);
    // Goes back to the options, where the next entry is tapped.
    player_.PressBack();
  }
  player_.Tap("Options/MENU_BACK");
  // PressBack() doesn't wait for anything to be within reach, as Tap() does, so the options get a
  // second to close.
  player_.Wait(1);
  player_.PressBack();
  See("title-quit", 1);
  player_.Tap("Quit/MENU_NO");
}

void Tourist::SeeOpening() {
  player_.Tap("MENU_PLAY");
  player_.WaitForScene("Chatting");
  for (const std::size_t lines : {7, 15, 21, 28, 31}) {
    player_.WaitUntil(
        "the opening to go on", [lines] { return HasSaid(lines); }, 120);
    See(fmt::format("opening-{}", lines));
  }
  player_.WaitForScene("Episode");
}

void Tourist::SeeEnding() {
  player_.WaitUntil("the tower to be whole", IsWaitingForTap);
  See("ending-tower", 0.5f);
  ReadOn("the film", [this] { return player_.Scene() == "Video"; });
  See("film", 11);

  player_.WaitForScene("Credits", 80);
  See("credits-dedication", 4.5f);
  See("credits-page", 24);
  See("credits-roll", 45);
  // The closing words are known by the input lock that comes with them.
  player_.WaitUntil(
      "the closing words", [] { return Game().TouchStack > 0; }, 120);
  See("credits-closing", 7);

  player_.WaitForScene("EndingAlbum");
  See("ending-album", 15);
  player_.Tap("Slot 9");
  player_.WaitUntil("the tower to fade", IsWaitingForTap);
  See("ending-rock");
  ReadOn("the last conversation", [this] { return player_.Scene() == "Chatting"; });
  for (const std::size_t lines : {6, 13, 19}) {
    player_.WaitUntil(
        "the ending to go on", [lines] { return HasSaid(lines); }, 120);
    See(fmt::format("ending-chat-{}", lines));
  }

  player_.WaitForScene("Logo");
  See("ending-clip", 8);
  player_.WaitForScene("Menu");
  // The scene's name changes before its menu can be used; the caller's last checks should find the
  // title ready.
  player_.WaitUntil("the title's menu", [this] { return player_.CanReach("MENU_PLAY"); });
}

}  // namespace oska
