/*
 * Plays one episode at the desk from its first page to its reward, looking at what is new on the
 * way. The pages up to the landing page come first, then the clue, the tools and the plugs, and
 * after the solution the rest of the pages. ReadOn() between the steps taps away whatever is
 * waiting, so that the next step finds a free desk. Tools and side trips depend on the episode's
 * number.
 */
#include "desk/grille_comp.h"
#include "desk/ruler_control.h"
#include "episode/correct_answer_comp.h"
#include "episode/subtitle_comp.h"
#include "support/tourist.h"

namespace oska {

void Tourist::PlayEpisode(int episode) {
  ReadOn();
  const Episode& story = EpisodeAt(episode);
  ReadPages(story.LandingPage());
  StudyClue(episode);
  UseTools(episode);
  PlugAnswer(episode);
  ReadPages(story.pageCount);
  CollectReward(episode);
}

// Each for long enough that its subtitle shows.
void Tourist::ReadPages(int last) {
  // Pages are only turned forwards, so the last one must not lie behind the current one. If it is
  // the current one, it is looked at and nothing is turned.
  while (true) {
    ReadOn();
    player_.Wait(2.2f);
    // One page can count under several names. See() reports a name once a tour, so "page-long" is
    // the first long page only.
    if (BoardShows().size() > 100) See("page-long");
    if (SubtitleComp::me->SubText->LineCount() > 1) See("page-two-lines");
    if (Desk().Chapter().IsHint(Desk().CurrentPageNum)) See("page-hint");
    See(Desk().IsOnSecretPage() && Desk().IsSolved ? "page-solved" : "page");
    if (Desk().CurrentPageNum == last) return;
    player_.Tap("PageWheel/Next");
  }
}

void Tourist::StudyClue(int episode) {
  See("receipt");
  player_.Tap("Receipt");
  ReadOn();
  See(fmt::format("memo-{}", episode), 0.5f);
  if (episode == 2) SeeCipherHelp();
  if (episode == 8) UseGrille();
  player_.Tap("Memo/Close");
}

void Tourist::SeeCipherHelp() {
  SeeByTap("Memo/Help", "cipher-help", 2.5f);
  for (int part = 1; part <= 6; ++part) {
    // The look is taken with the finger still down, after a move of 195 units and before the
    // release.
    player_.Press({0, -105});
    player_.MoveTo({0, 90});
    See(fmt::format("cipher-help-{}", part), 0.3f);
    player_.Release();
  }
  player_.Tap("CipherHelp/Close");
}

void Tourist::UseGrille() {
  OpenTool(player_, "TOOL_GRILLE");
  for (int turn = 0; turn < 4; ++turn) {
    if (turn == 2) player_.Tap("Memo/Magnify");
    // The way to the reading spot is measured afresh on each turn, so it holds wherever the grille
    // is by then. Turns 0 and 1 come before the tap on Magnify, 2 and 3 after it.
    player_.Drag("grille_card", GrilleComp::me->ReadingSpot() - player_.PlaceOf("Grille"));
    See(fmt::format("grille-{}", turn), 0.5f);
    player_.Tap("Grille/Rotate");
  }
  player_.Tap("Grille/Close");
}

void Tourist::UseTools(int episode) {
  if (episode == 0 || episode == 2 || episode == 3) {
    OpenLid(player_, LidSide::Top);
    player_.Tap("TOOL_RULER");
    ReadOn();
  }
  if (episode == 1) LookBack();
  if (episode == 3) {
    OpenLid(player_, LidSide::Bottom);
    player_.Drag("Tile V", player_.PlaceOf("Tile A") - player_.PlaceOf("Tile V"));
    player_.Drag("Strip", {-11 * RulerControl::kStep, 0});
    See("ruler");
    SeeMenu();
  }
  if (episode == 5) {
    OpenTool(player_, "TOOL_PAD");
    See("pad");
    SeeByTap("Pad/Magnify", "pad-magnified");
    player_.Tap("Pad/Close");
  }
  if (episode == 6) {
    OpenTool(player_, "TOOL_ALBUM");
    See("album");
    player_.Tap("arrow_down");
  }
  ReadOn();
  CloseLid(player_, LidSide::Top);
}

// The finished prologue has the switch and the transcript.
void Tourist::LookBack() {
  // Called in episode 1, where the previous chapter is the prologue. It must end back in chapter
  // 1, because the answer is plugged in next.
  player_.Tap("ChapterWheel/Previous");
  ReadOn();
  SeeByTap("SubtitleBar/Target", "transcript", 2);
  player_.Tap("Transcript/Close");
  OpenLid(player_, LidSide::Top);
  SeeByTap("Switch", "switch", 2.5f);
  GoToChapter(player_, 1);
}

void Tourist::SeeMenu() {
  player_.PressBack();
  See("menu", 1);
  SeeByTap("MENU_EXIT", "menu-exit");
  player_.Tap("ExitPanel/MENU_NO");
  // Help leaves the menu with panels to read, and ReadOn() sees them through to a free desk.
  player_.Tap("MENU_HELP");
  ReadOn();
}

void Tourist::PlugAnswer(int episode) {
  const std::vector<Pair> pairs = TruePairs(episode);
  if (episode == 1) {
    // A right pair the wrong way round, to see how that looks. The board is cleared afterwards, so
    // the loop below starts with no plugs in.
    Connect(player_, {pairs[0].second, pairs[0].first});
    See("reversed", 1);
    player_.Tap("UnplugAll");
  }
  for (int i = 0; i < kPairsToSolve; ++i) {
    // Only the first kPairsToSolve pairs are used. At i == 3 four of them are in; after the last,
    // the look comes before ReadOn() can tap anything away.
    Connect(player_, pairs[i]);
    if (i == 3 && episode == 5) See("plugboard", 1.5f);
    if (i == kPairsToSolve - 1) See("solved", 3.3f);
    ReadOn();
  }
}

void Tourist::CollectReward(int episode) {
  See("last-page", 2.2f);
  player_.Tap("TOOL_ALBUM");
  ReadOn();
  // No next desk follows episode 10, so this branch ends on the slot and leaves the album open for
  // the ending. The prologue has no card to look at and goes straight down.
  if (episode == MainSceneControl::EPISODE_10) {
    See("pieces");
    FitPieces(player_);
    player_.Tap("Slot 0");
    return;
  }
  if (episode != MainSceneControl::PROLOGUE) {
    See("reward-card");
    SeeByTap("Slot 0", fmt::format("picture-{}", episode), 6);
    player_.Tap("PictureView/Close");
    ReadOn();
  }
  player_.Tap("arrow_down");
}

}  // namespace oska
