// Whole files, read and written at once, and the game's assets opened to read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace oska {

// Larger than any file of the game's, so a larger one is damaged and must not fill the memory.
inline constexpr std::int64_t kLargestFile = std::int64_t{64} << 20;

// True only if nothing is at the path: a file that can't be read is not absent.
bool IsAbsent(const std::filesystem::path& path);

// The file's bytes; nothing if it is missing, not a regular file, or over 64 MiB. A file that is
// there but that the system will not give, for want of permission or as its path is too long, is
// no damage: this throws FatalError, naming the file and the cause. No open ever waits.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

struct CloseStream {
  void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using ReadStream = std::unique_ptr<std::FILE, CloseStream>;

// Opens one of the game's assets to read as ReadFile opens its files: a plain file only, and never
// waiting. Throws FatalError with the bare cause, for the caller to name the file and its kind:
// "it is missing", "it links to nothing", "it is a FIFO, not a plain file", or what the system
// said.
ReadStream OpenAsset(const std::filesystem::path& file);

// All of an asset's bytes, opened as OpenAsset opens it. Over 64 MiB, it is no asset of the game's.
std::string ReadAsset(const std::filesystem::path& file);

// Asked before a file of the data folder is written: false, and logged, while the folder is not
// the game's to write in.
using WriteCheck = std::function<bool()>;
inline bool AnyWrite() { return true; }

// Creates or replaces the file so that, whenever the process or the power dies, it is either the
// old one or the new one. On failure the old one stays, the cause is logged, and this is false:
// also for more bytes than ReadFile takes, as the next start would lose them.
// Each write has a temporary file of its own, so that two processes never finish each other's.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Saves a file in the folder as every write does, and removes it: what the folder lacks to hold the
// game's files, or nothing. A disk that is merely full is not such a lack, as room may be made.
// Only the one process that writes in the folder may call it.
std::optional<std::string> WhyCannotSaveIn(const std::filesystem::path& folder);

// Removes the temporary files that killed writers left in the folder. Only the one process that
// writes there may call it, as it cannot tell a leftover from a write in progress.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Moves a file that cannot be used out of the way, to "<path>.damaged-N" with the first free N,
// so that nothing overwrites it. Logs where it went, or why it could not go.
void SetAside(const std::filesystem::path& path);

}  // namespace oska
