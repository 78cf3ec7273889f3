// Takes one stream out of an Ogg file.
#pragma once

#include <ogg/ogg.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace oska {

// Hands over, in order, the packets of the first stream that starts with `signature`. Throws
// FatalError, with the bare cause, unless the stream is there from its start to its end.
void ReadOggPackets(const std::filesystem::path& file, std::string_view signature,
                    const std::function<void(ogg_packet&)>& take);

// Whether one of the streams that the file begins with starts with `signature`. Throws FatalError,
// with the bare cause, if those first pages are not whole.
bool HasOggStream(const std::filesystem::path& file, std::string_view signature);

}  // namespace oska
