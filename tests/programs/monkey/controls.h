// What a finger can get at on the screen just now, by the game's own hit test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace oska {

// The button or dragged thing that a press at that place would go to, or null.
const Node* ControlAt(Node& root, Vec2 place);
// Its name after its ancestors', for the log.
std::string NameOfControlAt(Node& root, Vec2 place);

// Those whose middle is on the screen, even if something lies over it.
std::vector<const Node*> ControlsOnScreen(const Node& root);

// Where a person would touch that control: its middle, or else any part of it that is not covered.
// Nowhere, if it is faded out or greyed out.
std::optional<Vec2> PlaceToTouch(Node& root, const Node& control);

}  // namespace oska
