#include "platform/sdl/sound/vorbis_file.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/fatal_error.h"
#include "platform/sdl/film/ogg_packets.h"

namespace oska {

VorbisFile::VorbisFile(const std::filesystem::path& file) {
  const auto failure = [&](std::string_view cause) {
    return FatalError(fmt::format("Cannot read the sound {}: {}", file.string(), cause));
  };
  if (!exists(file)) throw failure("it is missing");
  // Cut short, it would open, and end early or fall silent. Its pages are cheap to read.
  try {
    ReadOggPackets(file, "\x01vorbis", [](ogg_packet&) {});
  } catch (const FatalError& cause) {
    throw failure(cause.what());
  }
  if (ov_fopen(file.string().c_str(), &file_) != 0) throw failure("it is not Ogg Vorbis");
  const vorbis_info& info = *ov_info(&file_, -1);
  if (info.rate != kSampleRate || info.channels > 2) {
    ov_clear(&file_);
    throw failure("it is not mono or stereo at 44.1 kHz");
  }
  sampleCount_ = static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0));
  // Opening a film can leave vorbisfile past the first of its sound.
  Rewind();
}

std::size_t VorbisFile::Read(std::span<StereoSample> block) {
  std::size_t filled = 0;
  while (filled < block.size()) {
    float** channels = nullptr;
    const long count =
        ov_read_float(&file_, &channels, static_cast<int>(block.size() - filled), nullptr);
    if (count <= 0) break;
    const float* left = channels[0];
    const float* right = channels[ov_info(&file_, -1)->channels - 1];
    for (long i = 0; i < count; ++i) block[filled++] = {left[i], right[i]};
  }
  return filled;
}

}  // namespace oska
