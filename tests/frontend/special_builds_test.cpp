// The scenes and the tool that only a developer's build has a way to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "episode/front_text_control.h"
#include "frontend/developer_components.h"
#include "platform/storage/files.h"
#include "support/logged_lines.h"
#include "support/moves.h"
#include "support/stopwatch.h"

namespace oska {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PrologueScene, NarratesTenPagesInTheStoredLanguageAndLeadsToTheDesk) {
  Player player({.firstScene = "Prologue", .language = 1});
  std::vector<std::string> told;
  // The condition doubles as the recorder, so it answers false while it gathers pages. It asks for
  // the scene first, so the text is no longer read once the desk is there.
  ReadUntil(player, "the desk", [&] {
    if (player.Scene() == "Episode") return true;
    const std::string& text = FrontTextControl::me->ThoughtText->text();
    if (IsWaitingForTap() && (told.empty() || told.back() != text)) told.push_back(text);
    return false;
  });
  std::vector<std::string> pages = PageTexts(0, "Korean");
  pages.resize(10);
  EXPECT_EQ(told, pages);
}

TEST(PrologueScene, ATapWhileALineIsTypedShowsItWholeAndOnlyTheNextTapPassesIt) {
  Player player({.firstScene = "Prologue"});
  const Label& told = *FrontTextControl::me->ThoughtText;
  const auto isTyping = [&] { return told.visibleCharacters < told.CharacterCount(); };
  const std::vector<std::string> pages = PageTexts(0, "English");
  for (int page = 2; page <= 10; ++page) {
    SCOPED_TRACE(page);
    const std::string& line = pages[page - 1];
    ReadUntil(player, "the line to be typed", [&] { return told.text() == line && isTyping(); });
    player.TapAt({});
    EXPECT_FALSE(isTyping());
    // A first tap that also passed the page would show within this second as a changed text.
    player.Wait(1);
    EXPECT_EQ(told.text(), line);
    EXPECT_TRUE(IsWaitingForTap());
    player.TapAt({});
  }
  player.WaitForScene("Episode", 3);
}

TEST(PrologueScene, ASecondSkipStartsTheClosingAgain) {
  Player player({.firstScene = "Prologue"});
  player.WaitUntil("the first page", IsWaitingForTap);
  player.Tap("SKIP");
  EXPECT_FALSE(IsWaitingForTap());
  player.Wait(1);
  player.Tap("SKIP");
  // Counted from the second skip. Had the first closing run on, about 0.5 seconds would be left
  // after the wait of 1.
  EXPECT_NEAR(SecondsUntilScene(player, "Episode"), 1.5, kFewFrames);
}

TEST(PromotionScene, ShowsItsTwoTextsAndRestsOnTheFirst) {
  Player player({.firstScene = "Promotion"});
  // The third look begins like the first again, and the last two still find it there, although
  // each round starts with a tap and the back key.
  for (const char* rows : {"/THE/OSKA////AVAILABLE///TENTH/JULY/", "/R/—/KESTO///ON//////////STEAM",
                           "/THE/OSKA/", "/THE/OSKA/", "/THE/OSKA/"}) {
    player.TapAt({});
    player.PressBack();
    player.Wait(5.9f);
    EXPECT_THAT(BoardShows(), testing::StartsWith(std::string(12, '/') + rows));
  }
}

class CharacterSetTool : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::current_path(folder_.path()); }
  // Leaves the folder before folder_ is destroyed, as members go after TearDown.
  void TearDown() override { std::filesystem::current_path(before_); }

  std::vector<std::string> Click(int button) {
    ChatacterSetControl::LanguageButtonClicked(button);
    return log_.Take();
  }

 private:
  // Set while the fixture is built, before SetUp moves away.
  std::filesystem::path before_ = std::filesystem::current_path();
  TempFolder folder_;
  LoggedLines log_;
};

TEST_F(CharacterSetTool, LogsTheTextAndThenEachOfItsUnitsOnce) {
  WriteFileAtomically("ld_sc.txt", "灯塔abc灯abc");
  WriteFileAtomically("ld_jp.txt", "𠮷の𠮷𠮟");  // the two rare ones share their first unit
  EXPECT_THAT(Click(1), ElementsAre("灯塔abc灯abc", "灯塔abc"));
  // The units are those of UTF-16: 𠮷 is D842 DFB7 and 𠮟 is D842 DF9F. The second D842 is dropped
  // as a repeat, which leaves DF9F alone, and half a pair reads as U+FFFD.
  EXPECT_THAT(Click(2), ElementsAre("𠮷の𠮷𠮟", "𠮷の\ufffd"));
  EXPECT_THAT(Click(0), ElementsAre("", ""));
  EXPECT_THAT(Click(3), ElementsAre("", ""));
}

TEST_F(CharacterSetTool, LogsOnlyTheFailureForAFileThatIsNotThere) {
  // One matcher means exactly one line, so a text logged after the failure would show.
  EXPECT_THAT(Click(1), ElementsAre(HasSubstr("ld_sc.txt")));
}

}  // namespace
}  // namespace oska
