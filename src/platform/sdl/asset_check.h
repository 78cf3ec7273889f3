// Proves an asset sound by decoding all of it, as the game would.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace oska {

// What is wrong with a .png, .jpg, .ogg or .ogv file, if anything is.
std::optional<std::string> FindFault(const std::filesystem::path& file);

}  // namespace oska
