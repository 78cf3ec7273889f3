// The letter board. The long board's 112 cards are all there is: the short board is the first 12
// columns of its five middle rows, so that nothing has to hide when the board changes size.
#include "episode/alphabets_control.h"
#include "episode/flap_sound_comp.h"
#include "scenes/common/parts.h"

namespace oska {
namespace {

constexpr float kRowPitch = 23.5f;
constexpr int kMiddleRow = kLongBoard.rows / 2;

// Two frames a flap takes a card through the alphabet in about a second.
constexpr float kFastStep = 2.0f / 60;
constexpr float kSlowStep = 9.0f / 60;

std::shared_ptr<const FlapView::Art> LoadArt() {
  FlapView::Art art{SpriteNamed("board/card"), SpriteNamed("board/hinge")};
  for (FlapSymbol symbol = 0; symbol < kFlapSymbolCount; ++symbol) {
    if (symbol != kFlapBlank)
      art.faces[symbol] = SpriteNamed("board/face_" + std::to_string(symbol));
  }
  return std::make_shared<const FlapView::Art>(art);
}

float RowY(int row) { return Along(0, -kRowPitch, row - kMiddleRow); }

FlipCardComp& AddCard(Node& parent, Vec2 at, const std::shared_ptr<const FlapView::Art>& art) {
  Node& node = parent.AddChild("Card", at, art->card->size);
  auto& view = node.Add<FlapView>(art);
  auto& animator = node.Add<Animator>();
  auto& card = node.Add<FlipCardComp>(view, animator);
  const auto onEnd = [&card] { card.AnimationOff(); };
  // A fast step shows only two pictures: one on either side of the hinge.
  animator.AddClip(
      "goFast", kFastStep, [&view](float t) { view.fall = std::min(1.0f, 0.3f + 0.8f * t); },
      onEnd);
  animator.AddClip(
      "go", kSlowStep, [&view](float t) { view.fall = 0.4f * t + 0.6f * t * t; }, onEnd);
  return card;
}

// The rods that the cards slide along, seen in the gaps between words.
Node& AddRods(Node& well, Vec2 origin) {
  constexpr float kLength = kShortBoard.columns * kCardPitch;
  Node& rods = well.AddChild("Rods", origin);
  for (int row = 1; row <= kShortBoard.rows; ++row) {
    AddFill(rods, "Rod", Color::Rgb(0x241f15), {kLength / 2, RowY(row)}, {kLength - 4, 1});
  }
  return rods;
}

}  // namespace

AlphabetsControl& AddBoard(Node& parent, float inset) {
  Node& well = parent.AddChild("Board", kBoardWell.Centre(), kBoardWell.Size());
  well.clips = true;
  well.Add<FlapSoundComp>();
  // It shrinks toward the middle of its left edge.
  const Vec2 origin{well.LocalRect().min.x + inset, 0};
  Node& rods = AddRods(well, origin);
  Node& cards = well.AddChild("Cards", origin);
  auto& board = cards.Add<AlphabetsControl>();
  board.OnLidAlphabets = &rods;
  board.FourthCG = &cards.AddChild("FourMoreColumns").Add<Group>();
  board.SeventhCG = &cards.AddChild("TwoMoreRows").Add<Group>();
  board.FourthCG->Hide();
  board.SeventhCG->Hide();

  const auto art = LoadArt();
  for (int row = 0; row < kLongBoard.rows; ++row) {
    for (int column = 0; column < kLongBoard.columns; ++column) {
      Node* holder = column < kShortBoard.columns ? &cards : &board.FourthCG->node();
      if (row == 0 || row > kShortBoard.rows) holder = &board.SeventhCG->node();
      FlipCardComp& card =
          AddCard(*holder, {Along(kCardPitch / 2, kCardPitch, column), RowY(row)}, art);
      board.FlipCards_Long.push_back(&card);
      if (holder == &cards) board.FlipCards.push_back(&card);
    }
  }
  return board;
}

void AddStandingBoard(Node& parent) {
  constexpr float kWidth = kShortBoard.columns * kCardPitch;
  Node& standing = parent.AddChild("StandingBoard", {0, -30});
  AddFrame(standing, kPanel, kBoardWell.Centre(), {kWidth + 36, kBoardWell.Size().y + 28});
  AddFrame(standing, kGlassBar, kBoardWell.Centre(), {kWidth + 6, kBoardWell.Size().y});
  AddBoard(standing, (kBoardWell.Size().x - kWidth) / 2);
}

}  // namespace oska
