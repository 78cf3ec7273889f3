// Draws one split-flap card. A step lets the upper flap fall about the hinge: its front carries the
// top of the old symbol, its back the bottom of the new one.
#pragma once

#include <array>

#include "episode/board_text.h"
#include "platform/draw/sprite.h"
#include "platform/widgets/graphic.h"

namespace oska {

class FlapView : public Graphic {
 public:
  struct Art {
    const Sprite* card = nullptr;
    const Sprite* hinge = nullptr;
    std::array<const Sprite*, kFlapSymbolCount> faces{};  // none for the blank
  };

  FlapView(Node& node, std::shared_ptr<const Art> art) : Graphic(node), art_(std::move(art)) {}

  Tweened<Color> ink{kWhite};
  float fall = 1;  // how far the flap has come: 0 is still up, 1 is down

  // Makes `symbol` the one that the falling flap brings.
  void Bring(FlapSymbol symbol, Color symbolInk);

  void Draw(const Painter& painter) const override;

 private:
  struct Face {
    FlapSymbol symbol = kFlapBlank;
    Color ink;
  };
  // Half a card, seen from the front.
  struct Leaf {
    float reach;       // of its free edge from the hinge: 1 is the card's top, -1 its bottom
    float widening;    // of that edge, as it comes nearer
    float hingeLight;  // 1 is full light
    float edgeLight;
  };

  void DrawLeaf(const Painter& painter, Face face, Leaf leaf) const;
  void DrawFalling(const Painter& painter, Face arriving) const;

  std::shared_ptr<const Art> art_;
  FlapSymbol symbol_ = kFlapBlank;
  Face leaving_;
};

}  // namespace oska
