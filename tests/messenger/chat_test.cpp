/*
 * Follows the game's conversations, those of the opening, the ending and the desk, through the
 * list of bubbles that the chat control keeps. Most tests read on to a certain line and then
 * measure how long the next step takes, or look at what is drawn. Two play the whole game and look
 * at the chat in every frame, where there may be no chat at all, so they check the pointer that
 * the short helpers follow unasked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <variant>

#include "assets/shipped.h"
#include "core/game_controller.h"
#include "core/settings.h"
#include "messenger/chatting_canvas_control.h"
#include "platform/draw/draw_list.h"
#include "scenes/common/parts.h"
#include "support/moves.h"
#include "support/stopwatch.h"
#include "support/whole_game.h"

namespace oska {

// For gtest, which would show a rectangle's bytes.
inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("({}, {}) to ({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

namespace {

using testing::ElementsAre;

const ChattingCanvasControl& Chat() { return *ChattingCanvasControl::me; }
// Needs a bubble in the list, so wait for the first line before calling it.
const Label& NewestText() { return *Chat().madeList.back()->ChatText; }
bool IsQuiet() { return !Chat().AniIsOn; }
// The list's, within the chat, which the camera carries with the desk.
Rect ChatWindow() {
  const Node& list = Chat().SR->node();
  return Rect::Around(list.position.Get(), list.size.Get());
}
// Asks for exactly this many. At the desk the list stops at four, so there the count alone does
// not tell a fourth line from a fifth.
Player::Condition HasLines(std::size_t count) {
  return [count] { return Chat().madeList.size() == count; };
}

// As the frame hands them to the screen.
float DrawnAlphaOfWords(Player& player, const ChatDetailListComp& bubble) {
  // Grown by 1 so that a run starting right on the label's edge is still found. Words that are not
  // drawn at all come out as 0.
  const Rect label = bubble.ChatText->node().CanvasRect().Grown(1);
  for (const DrawCommand& command : player.engine().Compose()) {
    const auto* run = std::get_if<TextRun>(&command);
    if (run && label.Contains(run->topLeft)) return run->color.a;
  }
  return 0;
}

// The lines of the conversations in the language file, in the order of their numbers, and by
// conversation in the order that the game reaches them: the opening, the tutorials, the ending.
std::vector<std::string> NumberedLines() {
  std::vector<std::string> lines;
  for (const std::string_view family : {"CONV_", "TUTO_CHAT_", "CONV_END_"}) {
    std::vector<std::pair<std::pair<int, int>, std::string>> numbered;
    for (const auto& [term, text] : ShippedTexts("en")) {
      // A term with one number keeps 0 as its second, so TUTO_CHAT_4 is (4, 0). CONV_END_ terms
      // also start with CONV_, but no number follows there, so sscanf reads none and they wait for
      // their own family.
      std::pair number{0, 0};
      if (!term.starts_with(family) ||
          std::sscanf(term.c_str() + family.size(), "%d_%d", &number.first, &number.second) < 1) {
        continue;
      }
      numbered.emplace_back(number, term);
    }
    // Sorts by number and not by spelling, which would put 15 before 4.
    std::ranges::sort(numbered);
    for (auto& each : numbered) lines.push_back(std::move(each.second));
  }
  return lines;
}

// Puts `line` just before `before`.
void SayEarlier(std::vector<std::string>& lines, const std::string& line,
                const std::string& before) {
  // The old place is cleared first, so the line ends up in the list once. `line` must not refer
  // into the list itself, since the erasing would change it.
  std::erase(lines, line);
  lines.insert(std::ranges::find(lines, before), line);
}

void StartEndingChat(Player& player) {
  // Raised before the change of scene, so that it is already set when the chat starts.
  Game().IsEndingOn = true;
  GameController::SceneChange(GameController::CHATTING);
  player.WaitForScene("Chatting");
}

// A line left out of a conversation is a line that nobody ever reads.
TEST(Conversations, SayEveryLineOfTheTextsInTheOrderOfTheirNumbers) {
  const TextsByTerm english = ShippedTexts("en");
  const std::vector<std::string> numbered = NumberedLines();
  std::map<std::string, std::string> termOf;
  // emplace keeps the first of two equal texts, so a repeated text leaves the map smaller than the
  // list. The check below stops there, because such a line could not be traced back to its term.
  for (const std::string& term : numbered) termOf.emplace(english.at(term), term);
  ASSERT_EQ(termOf.size(), numbered.size()) << "two lines read alike";

  Player player;
  std::vector<std::string> said;
  const ChatDetailListComp* newest = nullptr;
  player.onFrame = [&] {
    const ChattingCanvasControl* chat = ChattingCanvasControl::me;
    const auto* now = chat && !chat->madeList.empty() ? chat->madeList.back() : nullptr;
    // The exchange runs in every frame, whatever follows, so a bubble is noted once, in the frame
    // where it first is the newest. A bubble without words, such as a trace in the ending, is
    // passed over.
    if (std::exchange(newest, now) == now || !now || now->ChatText->text().empty()) return;
    const auto term = termOf.find(now->ChatText->text());
    // A text that has no term is kept as it is, so that a failure shows it.
    said.push_back(term == termOf.end() ? now->ChatText->text() : term->second);
  };
  PlayWholeGame(player, 0);

  std::vector<std::string> first;
  std::vector<std::string> again;
  // A line said four times lands once in `first` and three times in `again`, as TUTO_CHAT_4 does.
  for (const std::string& line : said) {
    (std::ranges::find(first, line) == first.end() ? first : again).push_back(line);
  }
  std::vector<std::string> expected = numbered;
  // The clerk's silence answers the opening, and Ines answers the question about the yellow page.
  SayEarlier(expected, "TUTO_CHAT_4", "TUTO_CHAT_1");
  SayEarlier(expected, "TUTO_CHAT_15", "TUTO_CHAT_7");
  EXPECT_THAT(first, testing::ElementsAreArray(expected));
  // The first tutorial takes up where the opening ended, and the clerk keeps quiet four times.
  EXPECT_THAT(again,
              ElementsAre("CONV_30", "CONV_31", "TUTO_CHAT_4", "TUTO_CHAT_4", "TUTO_CHAT_4"));
}

TEST(OpeningChat, TypesAndHoldsALineAtThePaceOfItsLanguage) {
  for (const auto& [language, perCharacter] : {std::pair{0, 0.01 + 0.03}, {1, 0.02 + 0.08}}) {
    Player player({.firstScene = "Chatting", .language = language});
    EXPECT_NEAR(SecondsUntil(player, HasLines(1)), 2.5, kFewFrames);
    EXPECT_EQ(NewestText().text(), Translate("CONV_1"));
    // For 20 characters this makes 0.25 + 20 * 0.04 = 1.05 seconds in language 0, and 0.25 + 20 *
    // 0.1 = 2.25 in language 1.
    const double busy = 0.25 + NewestText().CharacterCount() * perCharacter;
    EXPECT_NEAR(SecondsUntil(player, IsQuiet), busy, kFewFrames) << "language " << language;
    EXPECT_NEAR(SecondsUntil(player, HasLines(2)), 0.25, kFewFrames);
    EXPECT_EQ(player.CountHeard("voice_2"), 1);
  }
}

TEST(OpeningChat, EndsALineOnTheReleaseOfOneTap) {
  Player player({.firstScene = "Chatting"});
  player.WaitUntil("the typing", IsWaitingForTap);
  player.Press({});
  // Gives the press a frame of its own, so that a line ended by the press and not by the release
  // would show.
  player.Frame();
  EXPECT_LT(NewestText().visibleCharacters, NewestText().CharacterCount());
  player.Release();
  EXPECT_GE(NewestText().visibleCharacters, NewestText().CharacterCount());
  // The same tap also ends the hold that would follow the typing.
  EXPECT_TRUE(IsQuiet());
}

TEST(OpeningChat, TypesItsLastLineSlowlyAndLeadsToTheDesk) {
  Player player({.firstScene = "Chatting"});
  ReadUntil(player, "the last line", HasLines(31));
  // 0.2 a character takes the place of the usual 0.01, while the 0.03 stays: ten characters keep
  // the chat busy for 2.55 seconds.
  const double busy = 0.25 + NewestText().CharacterCount() * (0.2 + 0.03);
  EXPECT_NEAR(SecondsUntil(player, IsQuiet), busy, kFewFrames);
  // After 31 lines the list must have moved along for the newest to be in view.
  EXPECT_TRUE(kCanvas.Contains(NewestText().node().CanvasRect().Centre()));
  EXPECT_NEAR(SecondsUntilScene(player, "Episode"), 2.25, kFewFrames);
}

TEST(OpeningChat, SaysNoMoreOnceSkipped) {
  Player player({.firstScene = "Chatting"});
  player.WaitUntil("the typing", IsWaitingForTap);
  player.Tap("SKIP");
  player.Wait(1.8f);
  EXPECT_EQ(Chat().madeList.size(), 1);
  EXPECT_FALSE(player.CanReach("SKIP"));
  EXPECT_NEAR(SecondsUntilScene(player, "Episode"), 0.2, kFewFrames);
}

TEST(OpeningChat, ASkipSilencesTheTypingVoiceAtOnceAndForGood) {
  const auto voicesHeard = [](Player& player) {
    return std::ranges::count_if(player.backend().Sounds(), [](const PlayedSound& sound) {
      return sound.name.starts_with("voice_");
    });
  };
  // The first skip must keep a voice from starting, the second must silence one that is already
  // heard.
  const std::pair<const char*, Player::Condition> kMoments[]{
      {"before the line's voice starts", HasLines(1)},
      {"while the line types", IsWaitingForTap},
  };
  for (const auto& [moment, hasCome] : kMoments) {
    SCOPED_TRACE(moment);
    Player player({.firstScene = "Chatting"});
    player.WaitUntil(moment, hasCome);
    player.backend().ClearSounds();
    player.Tap("SKIP");
    const AudioSource& voice = *Chat().node().Get<AudioSource>();
    // Read right after the tap, before another frame, and then raised to the loudest frame of the
    // wait. A voice that faded out slowly would be caught.
    float loudest = voice.volume.Get();
    player.onFrame = [&] { loudest = std::max(loudest, voice.volume.Get()); };
    // Ends short of the change of scene, about 2 seconds after the skip, so the AudioSource that
    // the callback reads is still there.
    player.Wait(1.8f);
    EXPECT_EQ(loudest, 0);
    EXPECT_EQ(voicesHeard(player), 0);
  }
}

TEST(EndingChat, LetsATraceRunOutBeforeTheNextLineWhateverIsTapped) {
  Player player({.firstScene = "Promotion"});
  StartEndingChat(player);
  player.WaitUntil("the first trace", HasLines(1));
  const double start = Clock::Now();
  EXPECT_NEAR(SecondsUntil(player, [&] { return player.CountHeard("heart_1") == 1; }), 0.75,
              kFewFrames);
  ReadUntil(player, "the next line", HasLines(2));
  // Counted from the trace's bubble, so it includes the 0.75 before the heart. The taps of
  // ReadUntil must not shorten it.
  EXPECT_NEAR(Clock::Now() - start, 3.35, kFewFrames);
}

TEST(EndingChat, CannotBeSkippedAndGoesFlatBeforeTheLogo) {
  Player player({.firstScene = "Promotion"});
  StartEndingChat(player);
  EXPECT_FALSE(player.CanReach("SKIP"));
  // The count is met as soon as the last bubble appears, so the chat must also have gone quiet.
  ReadUntil(player, "the last line", [] { return HasLines(19)() && IsQuiet(); });

  std::string kinds;  // alive, flat, or text
  for (const ChatDetailListComp* bubble : Chat().madeList) {
    kinds += bubble->AliveImage->enabled ? '^' : bubble->DeadImage->enabled ? '_' : 't';
  }
  EXPECT_EQ(kinds, "^t^ttt^t^^_tt_t_ttt");
  std::string hearts;
  for (const PlayedSound& sound : player.backend().Sounds()) {
    if (sound.name.starts_with("heart_")) hearts += sound.name.back();
  }
  // The last digits of the names in the order heard: heart_1 three times, heart_0 once, heart_2
  // twice.
  EXPECT_EQ(hearts, "111022");
  EXPECT_NEAR(SecondsUntilScene(player, "Logo"), 7.25, kFewFrames);
}

TEST(ChatOverlay, WaitsForEachTapAndKeepsTheNewestFourLinesFadingWithAge) {
  Player player(AtEpisode(0));
  ReadUntil(player, "the fifth line",
            [] { return HasLines(4)() && NewestText().text() == Translate("TUTO_CHAT_2"); });
  // Nobody taps in these 20 seconds, so a line that moved on by itself would shift the list.
  player.Wait(20);
  std::vector<float> alphas;
  std::vector<float> words;
  for (const ChatDetailListComp* bubble : Chat().madeList) {
    alphas.push_back(Visibility(bubble->node()));
    words.push_back(DrawnAlphaOfWords(player, *bubble));
  }
  EXPECT_THAT(alphas, ElementsAre(0.25f, 0.5f, 0.75f, 1));
  EXPECT_THAT(words, testing::Pointwise(testing::FloatEq(), alphas)) << "with their bubbles";
  // The desk's chat opens with CONV_30, CONV_31, TUTO_CHAT_4, TUTO_CHAT_1 and TUTO_CHAT_2. The
  // fifth pushes out CONV_30, which leaves CONV_31 as the oldest.
  EXPECT_EQ(Chat().madeList.front()->ChatText->text(), Translate("CONV_31"));
  // The bubble that was pushed out must be gone from the scene too, and not from the list alone.
  EXPECT_EQ(Chat().SR->content().children().size(), 4);
}

// Wherever a bubble comes, and in every language: whole in the window, and at the desk under the
// edge of the board's frame, which would seem to cut a name that lay across it.
TEST(ChatOverlay, ShowsEveryBubbleWholeAndInsideTheBoardsFrame) {
  for (int language = 0; language < std::ssize(kLanguages); ++language) {
    SCOPED_TRACE(kLanguages[language]);
    Player player;
    int looks = 0;
    std::string cut;
    player.onFrame = [&] {
      const ChattingCanvasControl* chat = ChattingCanvasControl::me;
      // The callback runs in every scene of the game, so frames without a visible chat at the
      // desk's scene are left out.
      if (!InScene(GameController::EPISODE) || !chat || Visibility(chat->node()) == 0) return;
      const Rect window = chat->SR->node().CanvasRect();
      const bool isAtDesk = chat->node().y() == 0;  // and not carried up to the album
      for (const ChatDetailListComp* bubble : chat->madeList) {
        const Rect row = bubble->node().CanvasRect();
        ++looks;
        const bool isWhole = window.Contains(row.min) && window.Contains(row.max) &&
                             kCanvas.Contains(row.min) && kCanvas.Contains(row.max);
        // Keeps the first bubble that fails and no later one. Up at the album the edge of the
        // board does not count.
        if (cut.empty() && !(isWhole && (!isAtDesk || row.max.y <= kBoardWell.max.y))) {
          cut = fmt::format("{} at {} to {}", bubble->ChatText->text(), row.min.y, row.max.y);
        }
      }
    };
    PlayWholeGame(player, language);
    EXPECT_EQ(cut, "");
    // Without this the test would also pass if no bubble had ever been looked at.
    EXPECT_GT(looks, 1000);
  }
}

// The talk keeps to the room between the album's rows of numbers, and the desk's chat then has its
// own window again, for as many bubbles as before.
TEST(ChatOverlay, GoesUpToTheAlbumForTheFirstPictureAndComesBack) {
  Player player(AtEpisode(1));
  Settle(player);
  // Place and window are taken once all is at rest, since they are compared exactly at the end.
  const Vec2 atDesk = Chat().node().position.Get();
  const Rect deskWindow = ChatWindow();
  Solve(player);
  GoToReward(player);
  player.Tap("Slot 0");
  player.Tap("PictureView/Close");
  player.WaitUntil("the first line", IsWaitingForTap);
  EXPECT_EQ(NewestText().text(), Translate("TUTO_CHAT_62"));
  EXPECT_TRUE(kCanvas.Contains(NewestText().node().CanvasRect().Centre()));
  EXPECT_LT(ChatWindow().Size().y, deskWindow.Size().y);
  Settle(player);
  EXPECT_EQ(Chat().node().position.Get(), atDesk);
  EXPECT_EQ(ChatWindow(), deskWindow);

  player.Tap("Slot 1");
  player.Tap("PictureView/Close");
  // A second talk would hold the player up, waiting for taps.
  EXPECT_LT(SecondsUntil(player, IsFree), 1) << "it is talked over only once";
}

}  // namespace
}  // namespace oska
