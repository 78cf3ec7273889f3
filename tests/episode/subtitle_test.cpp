/*
 * Checks the subtitle bar and the transcript that opens from it. A subtitle is written some time
 * after its page is turned to, so most tests go through Written(), which waits and then reads the
 * label, and compare the result with the translated page text. The label holds its text even while
 * it cannot be seen, which is why text and visibility are checked apart.
 */
#include <gtest/gtest.h>

#include "core/settings.h"
#include "episode/script_list_control.h"
#include "episode/subtitle_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

SubtitleComp& Bar() { return *SubtitleComp::me; }

// Gives the text whether or not it can be seen. The wait is part of the result: read at once, the
// label may not have been written yet.
std::string Written(Player& player) {
  player.Wait(2.7f);
  return Bar().SubText->text();
}

// The expected text in the language now in use, so it can only be asked for while a player is
// running.
std::string PageText(int episode, int page) {
  return WithoutLineBreaks(Translate(PageTerm(episode, page)));
}

void OpenTranscript(Player& player, int chapter) {
  GoToChapter(player, chapter);
  // Called for its wait alone: the subtitle is written before its bar is tapped.
  Written(player);
  player.Tap("SubtitleBar/Target");
  Settle(player);
  player.Wait(0.5f);
}

std::vector<std::string> Rows() {
  std::vector<std::string> texts;
  for (const auto& row : ScriptListControl::me->SR->content().children()) {
    const Label& label = *row->Get<ScriptListComp>()->SubtitleText;
    // Rows that are not fully visible are skipped, so a closed transcript gives an empty list, and
    // rows hidden after a longer chapter do not count.
    if (Visibility(label.node()) == 1) texts.push_back(label.text());
  }
  return texts;
}

TEST(Subtitle, GivesThePageInThePlayersLanguageButKeepsASecret) {
  Player player(AtEpisode(3, kChinese));
  Settle(player);
  // The language is named here. PageText() follows the current language and would agree even if
  // the game had started in the wrong one.
  EXPECT_EQ(Written(player), Texts().Translate("CHA3_1", "Chinese"));
  EXPECT_EQ(Visibility(Bar().SubText->node()), 1);
  GoToPage(player, 13);
  EXPECT_EQ(Written(player), Translate("UNREADABLE"));
  Solve(player);
  EXPECT_EQ(player.CountLogged("자막 적기 : " + Translate("SOLVED")), 1);
  EXPECT_EQ(Written(player), PageText(3, 13));
}

TEST(Subtitle, SkipsAPageThatIsTurnedPast) {
  Player player(AtEpisode(3));
  Settle(player);
  Written(player);
  GoToPage(player, 2);
  GoToPage(player, 3);
  // Read straight after the turn: the old subtitle is already gone and the new one has not come.
  EXPECT_EQ(Bar().SubText->fadeAlpha(), 0);
  EXPECT_EQ(Written(player), PageText(3, 3));
  // Page 2 was left before its subtitle was due, and it must not be written late.
  EXPECT_EQ(player.CountLogged(PageText(3, 2)), 0);
}

TEST(Subtitle, IsWrittenUnseenWhileSwitchedOffAndShowsAtOnceWhenSwitchedOn) {
  Launch launch = AtEpisode(3);
  launch.preferences = {{"Subtitle", 0}};
  Player player(launch);
  Settle(player);
  EXPECT_EQ(Written(player), PageText(3, 1));
  EXPECT_EQ(Visibility(Bar().node()), 0);
  Bar().OnButtonClick();
  // No wait after the click: the text was written while hidden and only has to be shown.
  EXPECT_EQ(Visibility(Bar().SubText->node()), 1);
}

class SubtitleIn : public testing::TestWithParam<int> {};

TEST_P(SubtitleIn, FitsItsBarOnEveryPage) {
  Player player(AtEpisode(MainSceneControl::ENDING, GetParam()));
  Settle(player);
  // Frames of one second make the wait for each subtitle cheap, as every page of every chapter is
  // gone through.
  player.frameSeconds = [] { return 1.0f; };
  MainSceneControl& desk = *MainSceneControl::me;
  for (int chapter = 0; chapter < kEpisodeCount; ++chapter) {
    for (int page = 1; page <= EpisodeAt(chapter).pageCount; ++page) {
      // Sets the desk's place directly and asks for the subtitle, which spares the turning of the
      // wheels.
      desk.CurrentChapterNum = chapter;
      desk.CurrentPageNum = page;
      Bar().ShowSubtitle(SubtitleComp::kCurrentPage);
      ASSERT_EQ(Written(player), PageText(chapter, page));
      EXPECT_FALSE(Bar().SubText->Overflows()) << PageTerm(chapter, page);
      EXPECT_EQ(Bar().SubText->node().size.Get().y, Bar().node().size.Get().y);
    }
  }
}

// The end of the range is left out, so the parameters are 0 to 3, and each test is named after its
// language.
INSTANTIATE_TEST_SUITE_P(Language, SubtitleIn, testing::Range(0, 4),
                         [](const auto& each) { return std::string(kLanguages[each.param]); });

TEST(Transcript, IsNotOfferedForTheEpisodeInProgress) {
  Player player(AtEpisode(3));
  Settle(player);
  Written(player);
  player.TapAt(player.PlaceOf("SubtitleBar/Target"));
  EXPECT_FALSE(Bar().textListIsOn);
}

TEST(Transcript, ListsEveryPageOfAFinishedChapterAndThenOnlyThoseOfAShorterOne) {
  Player player(AtEpisode(3));
  Settle(player);
  // The 24 pages of chapter 2 come before the 16 of the prologue, so rows left over from the
  // longer list would show up in the shorter one.
  for (const int chapter : {2, 0}) {
    OpenTranscript(player, chapter);
    std::vector<std::string> pages = PageTexts(chapter, "English");
    std::ranges::transform(pages, pages.begin(), WithoutLineBreaks);
    // The first row is the coloured one, although going back to a chapter puts the desk on its
    // last page.
    pages.front().insert(0, "<#ff5722ff>");
    EXPECT_EQ(Rows(), pages);
    player.Tap("Transcript/Close");
    Settle(player);
    EXPECT_TRUE(Rows().empty());
  }
}

TEST(Transcript, IsModalAndCanBeClosedAlsoWithSubtitlesOff) {
  for (const int subtitles : {1, 0}) {
    Launch launch = AtEpisode(3);
    launch.preferences = {{"Subtitle", subtitles}};
    Player player(launch);
    Settle(player);
    OpenTranscript(player, 2);
    for (const char* control : {"PageWheel/Previous", "Dot 1", "TopLid/Open", "MenuButton"}) {
      EXPECT_FALSE(player.CanReach(control)) << control;
    }
    EXPECT_EQ(Visibility(player.Find("Transcript/Close")), 1);

    player.Tap("Transcript/Close");
    player.Tap("PageWheel/Previous");
    // The desk stood on page 24, the last, so a single step back gives 23 and shows that the wheel
    // answers again.
    EXPECT_EQ(Written(player), PageText(2, 23));
    EXPECT_EQ(Visibility(Bar().SubText->node()), subtitles);
    EXPECT_LE(Bar().node().size.Get().y, 60);
  }
}

}  // namespace
}  // namespace oska
