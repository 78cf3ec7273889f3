// Writes a graph as an [MS-NRBF] stream.
#pragma once

#include <string>

#include "platform/storage/nrbf/graph.h"

namespace oska::nrbf {

// Strings and instances of value types are written where they are first used; the other objects
// follow each other in the order of their ids. Values must suit their declared types.
std::string Write(const Graph& graph);

}  // namespace oska::nrbf
