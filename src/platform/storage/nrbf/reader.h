// Reads an [MS-NRBF] stream, which may come from anywhere and hold anything.
#pragma once

#include <span>
#include <string_view>

#include "platform/storage/nrbf/graph.h"

namespace oska::nrbf {

// Throws NrbfError unless the bytes are exactly one valid stream. Nesting and the count of values
// are limited, far above what a saved game needs, which keeps time and memory bounded.
//
// A stream may leave out the types of a class's members, for the reader to know: they are then
// taken from the class of that name in `known_classes`.
Graph Read(std::string_view bytes, std::span<const Class> known_classes = {});

}  // namespace oska::nrbf
