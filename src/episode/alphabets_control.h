// The split-flap letter board. It lays a board text out on its cards, shrinks to make room for a
// long one, and at the desk shows every letter as the plugboard maps it.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "episode/flip_card_comp.h"
#include "platform/widgets/group.h"

namespace oska {

class AlphabetsControl : public Component, public Singleton<AlphabetsControl> {
 public:
  using Component::Component;

  // In reading order. The short board's cards are some of the long board's; the others hang under
  // the two groups.
  std::vector<FlipCardComp*> FlipCards;
  std::vector<FlipCardComp*> FlipCards_Long;
  Group* FourthCG = nullptr;
  Group* SeventhCG = nullptr;
  Node* OnLidAlphabets = nullptr;  // scaled along with the board

  bool IsSecretOn = false;

  // At the desk: shows `s`, or else the page that the wheels stand at, with its subtitle and dots.
  void ShowChapterString(std::optional<std::string_view> s = {});
  void ShowStringOnFlipCard(std::string_view newString);
  void ChangeAlphabetAfterPlugging(int mAlphabet, int mCounterpart);

  // The cards of the board in use.
  std::span<FlipCardComp* const> tmpCards() const;

  void Start() override { originalSize = node().scale.Get(); }

 private:
  void LayCard(int index, const BoardCard& laid);
  void ClearCard(int index);
  bool IsRowStart(int index) const;
  Routine ChangeShortLongIE();

  static constexpr float targetSize = 0.75f;

  float originalSize = 1;
  bool isLongString = false;
  bool isLongAlreadyOn = false;
};

}  // namespace oska
