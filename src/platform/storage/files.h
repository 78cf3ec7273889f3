// Whole files, read and written at once.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oska {

// True only if nothing is at the path: a file that can't be read is not absent.
bool IsAbsent(const std::filesystem::path& path);

// The file's bytes; nothing if it is missing, unreadable, not a regular file, or over 64 MiB.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Creates or replaces the file so that, whenever the process or the power dies, it is either the
// old one or the new one. On failure the old one stays, the cause is logged, and this is false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Moves a file that cannot be used out of the way, to "<path>.damaged-N" with the first free N,
// so that nothing overwrites it. Logs where it went, or why it could not go.
void SetAside(const std::filesystem::path& path);

}  // namespace oska
