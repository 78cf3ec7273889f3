// Whole files, read and written at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oska {

// The file's bytes; nothing if it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates or replaces the file so that, whenever the process or the power dies, it is either the
// old one or the new one. On failure the old one stays, the cause is logged, and this is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace oska
