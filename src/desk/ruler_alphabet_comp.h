// The ruler's row of 26 tiles, which the player reorders to lay out a keyword.
#pragma once

#include <array>
#include <string_view>

#include "episode/episodes.h"
#include "platform/widgets/image.h"
#include "platform/widgets/reorderable_list.h"

namespace oska {

class RulerAlphabetComp : public Component, public Singleton<RulerAlphabetComp> {
 public:
  using Component::Component;

  // What the tutorial lays out. It is the key of no episode.
  static constexpr std::string_view kKeyword = "SKY";
  static constexpr std::array kKeySeconds{1.0f, 0.75f, 0.5f};

  struct Tile {
    Image* image = nullptr;
    const Sprite* restingSprite = nullptr;
  };

  std::array<Tile, kLetterCount> Alphabets_1{};  // by letter
  ReorderableList* FirstList = nullptr;
  Graphic* BlockImage = nullptr;  // over the tiles: while it catches the pointer, none can be taken
  const Sprite* PressedSprite = nullptr;
  const Sprite* DisabledSprite = nullptr;

  void ResetAllAlphabets();

  // The tutorial takes, moves and drops the keyword's letter `i`.
  void TutorialClicked(int i) { KeyTile(i).image->sprite = PressedSprite; }
  void TutorialMoving(int i);
  void TutorialEnded(int i);

  void Grabbed(const Node& tile);
  void Dropped(const Node& tile);

 private:
  Tile& KeyTile(int i) { return Alphabets_1[kKeyword[i] - 'A']; }
  Tile& TileOf(const Node& node);
};

}  // namespace oska
