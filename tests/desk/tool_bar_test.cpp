/*
 * Checks which tool buttons the bar offers as episodes, lids, open tools and pages change, and
 * when the cipher switch appears and what it does to a page. The bar is read as a string of
 * initials, such as RAM for ruler, album and memo, once the desk has settled and the buttons have
 * had time to fade. The switch is tested through the cards on the board, compared with plain and
 * enciphered page texts.
 */
#include <gtest/gtest.h>

#include "desk/top_item_comp.h"
#include "episode/cipher.h"
#include "episode/subtitle_comp.h"
#include "support/desk_checks.h"

namespace oska {
namespace {

TopItemComp& Bar() { return *TopItemComp::me; }

// The initials of the buttons that can be seen and tapped.
std::string OnTheBar(Player& player) {
  Settle(player);
  player.Wait(0.6f);
  std::string initials;
  for (const std::string name : {"RULER", "ALBUM", "MEMO", "PAD", "GRILLE"}) {
    const std::string key = "TOOL_" + name;
    // Visibility is a number and reachability a truth value, so this holds only at exactly 1 and
    // reachable or 0 and not. A button that is half faded, or seen but dead to taps, fails here.
    EXPECT_EQ(Visibility(player.Find(key)), player.CanReach(key)) << key;
    if (player.CanReach(key)) initials += name.front();
  }
  return initials;
}

// Waits a second for a movement under way to end, then watches up to 90 frames for any change of
// height. It stops at the first change, so a bobbing button is found quickly and a still one costs
// the full 90.
bool Bobs(Player& player, TopItemSlot slot) {
  const Node& button = Bar().At(slot).CG->node();
  player.Wait(1);
  const float y = button.y();
  for (int frame = 0; frame < 90 && button.y() == y; ++frame) player.Frame();
  return button.y() != y;
}

TEST(ToolBar, HoldsTheToolsThatTheEpisodeHas) {
  // The pad joins the bar in episode 5 and the grille in episode 8; the cases on either side of
  // those limits pin them down.
  for (const auto& [episode, tools] : {std::pair{0, "R"},
                                       {1, "RAM"},
                                       {4, "RAM"},
                                       {5, "RAMP"},
                                       {7, "RAMP"},
                                       {8, "RAMPG"},
                                       {MainSceneControl::ENDING, "RAMPG"}}) {
    Player player(AtEpisode(episode));
    Settle(player);
    LidComp::me->OpenTheBoard(LidSide::Top);  // in the prologue it is locked
    EXPECT_EQ(OnTheBar(player), tools) << "episode " << episode;
    EXPECT_FALSE(player.CanReach("Switch"));
  }
}

TEST(ToolBar, GetsItsButtonsBackAfterBrowsingExceptThoseOfOpenTools) {
  Player player(AtEpisode(6));
  Settle(player);
  OpenTool(player, "TOOL_PAD");
  EXPECT_EQ(OnTheBar(player), "RAM");
  EXPECT_EQ(Prefs().GetInt("EverOTPOn"), 1);

  OpenTool(player, "TOOL_ALBUM");
  player.Tap("arrow_down");
  // P is still missing because the pad was left open while the album was up.
  EXPECT_EQ(OnTheBar(player), "RAM");
}

TEST(ToolBar, OffersOnlyTheBobbingAlbumOnTheLastPageAndThenTheNextEpisodesTools) {
  Player player(AtEpisode(7));
  Settle(player);
  Solve(player);
  GoToPage(player, 37);
  // Leaves time for the last page to make its offer of the album, which opens the lid.
  player.Wait(3);
  EXPECT_EQ(OnTheBar(player), "A");
  EXPECT_TRUE(Bobs(player, TopItemSlot::Picture));

  player.Tap("TOOL_ALBUM");
  TakeReward(player);
  OpenLid(player, LidSide::Top);
  // Taking the reward has led on to episode 8, the first with the grille.
  EXPECT_EQ(OnTheBar(player), "RAMPG");
  EXPECT_FALSE(Bobs(player, TopItemSlot::Picture));
}

TEST(ToolBar, StopsAHintWhenTheLidCloses) {
  Player player(AtEpisode(8));
  Settle(player);
  OpenLid(player, LidSide::Top);
  Bar().TurnOnOffGrilleButton();
  // The hint must be seen to run before the lid shuts, or the stillness checked afterwards would
  // prove nothing.
  EXPECT_TRUE(Bobs(player, TopItemSlot::Grille));
  CloseLid(player, LidSide::Top);
  EXPECT_FALSE(Bobs(player, TopItemSlot::Grille));
}

TEST(CipherSwitch, IsOfferedOnlyOnASecretPageOfAFinishedChapter) {
  Player player(AtEpisode(3));
  Settle(player);
  OpenLid(player, LidSide::Top);
  for (const auto& [chapter, page, isOffered] :
       {std::tuple{3, 13, false}, {2, 12, false}, {2, 13, true}, {2, 22, false}}) {
    GoToChapter(player, chapter);
    GoToPage(player, page);
    EXPECT_EQ(player.CanReach("Switch"), isOffered) << PageTerm(chapter, page);
  }
}

TEST(CipherSwitch, EnciphersThePageAgainUntilTheEpisodeInProgressComesIntoView) {
  Player player(AtEpisode(3));
  Settle(player);
  OpenLid(player, LidSide::Top);
  GoToChapter(player, 2);
  GoToPage(player, 11);
  const std::string plain = PlainPage(2, 11);
  EXPECT_EQ(SettledBoard(player), CardsOf(plain));

  player.Tap("Switch");
  player.Wait(2);
  // The last argument leaves out gaps and punctuation, so the page is compared in the unbroken
  // form in which a cipher text is laid on the board.
  EXPECT_EQ(BoardShows(), CardsOf(Encipher_Mono(plain, EpisodeAt(2).alphabet, false)));
  EXPECT_EQ(SubtitleComp::me->SubText->text(), Translate("UNREADABLE"));
  GoToPage(player, 12);
  EXPECT_EQ(SettledBoard(player), CardsOf(PlainPage(2, 12)));

  // Passing through chapter 3, the one in progress, puts the switch back, so page 11 comes up
  // plain on the return.
  GoToChapter(player, 3);
  GoToChapter(player, 2);
  GoToPage(player, 11);
  EXPECT_EQ(SettledBoard(player), CardsOf(plain));
}

}  // namespace
}  // namespace oska
