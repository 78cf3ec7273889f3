/*
 * Orders the tiles and swaps their sprites as they are taken and dropped. Alphabets_1 stays in
 * letter order however the player arranges FirstList, so a reset or a lookup by letter does not
 * depend on the current layout.
 */
#include "desk/ruler_alphabet_comp.h"

#include <algorithm>

#include "desk/ruler_control.h"

namespace oska {

void RulerAlphabetComp::ResetAllAlphabets() {
  int place = 0;
  for (const Tile& tile : Alphabets_1) FirstList->Move(tile.image->node(), place++);
}

void RulerAlphabetComp::TutorialMoving(int i) {
  KeyTile(i).image->node().MoveX(FirstList->PlaceX(i), kKeySeconds[i], Ease::InSine);
}

void RulerAlphabetComp::TutorialEnded(int i) {
  Tile& tile = KeyTile(i);
  // The resting sprite changes too, or the next drop would make the tile look enabled again.
  tile.image->sprite = tile.restingSprite = DisabledSprite;
  FirstList->Move(tile.image->node(), i);
}

void RulerAlphabetComp::Grabbed(const Node& tile) {
  TileOf(tile).image->sprite = PressedSprite;
  RulerControl::me->node().BringToFront();
}

void RulerAlphabetComp::Dropped(const Node& tile) {
  const Tile& dropped = TileOf(tile);
  dropped.image->sprite = dropped.restingSprite;
}

RulerAlphabetComp::Tile& RulerAlphabetComp::TileOf(const Node& node) {
  return *std::ranges::find(Alphabets_1, node.graphic(), &Tile::image);
}

}  // namespace oska
