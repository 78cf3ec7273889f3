/*
 * Checks the whole file on opening, then decodes on demand: Read drains the resampler and calls
 * Decode to refill it until the block is full or the sound is over. Rewind puts the decoder, the
 * resampler and the counters back together, so that they agree on the position.
 */
#include "platform/sdl/sound/vorbis_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "platform/base/fatal_error.h"
#include "platform/sdl/film/ogg_packets.h"
#include "platform/storage/files.h"

namespace oska {
namespace {

// From the telephone's rate to the studio's highest.
constexpr long kLeastRate = 8000;
constexpr long kMostRate = 192000;

std::optional<std::string> Unsupported(const vorbis_info& info) {
  if (info.channels > 2) {
    return fmt::format("it has {} channels, and more than two are not supported", info.channels);
  }
  if (info.rate < kLeastRate || info.rate > kMostRate) {
    return fmt::format("its rate of {} Hz is not supported, only 8 to 192 kHz", info.rate);
  }
  return std::nullopt;
}

FatalError Failure(const std::filesystem::path& file, std::string_view cause) {
  return FatalError(fmt::format("Cannot read the sound {}: {}", file.string(), cause));
}

}  // namespace

VorbisFile::VorbisFile(const std::filesystem::path& file) {
  const auto failure = [&](std::string_view cause) { return Failure(file, cause); };
  // Cut short, it would open, and end early or fall silent. Its pages are cheap to read.
  ReadStream stream;
  try {
    ReadOggPackets(file, "\x01vorbis", [](ogg_packet&) {});
    stream = OpenAsset(file);
  } catch (const FatalError& cause) {
    throw failure(cause.what());
  }
  // Once open, vorbisfile closes the stream as it is cleared; until then, it is ours to close.
  if (ov_open(stream.get(), &file_, nullptr, 0) != 0) throw failure("it is not Ogg Vorbis");
  stream.release();
  // Each link of a chained file has its own channel count and rate, so all are checked before any
  // sound is read.
  for (int link = 0; link < ov_streams(&file_); ++link) {
    if (const std::optional<std::string> cause = Unsupported(*ov_info(&file_, link))) {
      // The destructor does not run when the constructor throws, so the file is cleared by hand.
      ov_clear(&file_);
      throw failure(*cause);
    }
  }
  // The totals are negative when vorbisfile cannot tell them, and count as zero here.
  seconds_ = std::max(ov_time_total(&file_, -1), 0.0);
  frameCount_ = static_cast<std::size_t>(std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0));
  // Opening a film can leave vorbisfile past the first of its sound.
  Rewind();
}

bool VorbisFile::IsIn(const std::filesystem::path& film) {
  try {
    return HasOggStream(film, "\x01vorbis");
  } catch (const FatalError& cause) {
    throw Failure(film, cause.what());
  }
}

std::size_t VorbisFile::Read(std::span<StereoSample> block) {
  // Frames left over from the last packet go out before more is decoded.
  std::size_t filled = resampler_.Take(block);
  while (filled < block.size() && Decode()) filled += resampler_.Take(block.subspan(filled));
  return filled;
}

bool VorbisFile::Decode() {
  constexpr int kMostFrames = 4096;
  if (hasEnded_) return false;
  float** channels = nullptr;
  int link = 0;
  const long count = ov_read_float(&file_, &channels, kMostFrames, &link);
  // Zero is the end and a negative count an error; both end the sound. True is still returned, so
  // that Read collects the tail Finish has just let out; the next call returns false.
  if (count <= 0) {
    hasEnded_ = true;
    resampler_.Finish();
    return true;
  }
  const vorbis_info& info = *ov_info(&file_, link);
  const float* left = channels[0];
  // With one channel this is index 0 again, so mono plays on both sides.
  const float* right = channels[info.channels - 1];
  decoded_.resize(static_cast<std::size_t>(count));
  for (long i = 0; i < count; ++i) decoded_[static_cast<std::size_t>(i)] = {left[i], right[i]};
  resampler_.Put(decoded_, static_cast<int>(info.rate));
  // Counted before resampling, as frameCount_ is, or EndedEarly would compare different rates.
  framesDecoded_ += decoded_.size();
  return true;
}

void VorbisFile::Rewind() {
  ov_pcm_seek(&file_, 0);
  // Drops frames converted from the old position, which would otherwise be heard before the
  // beginning.
  resampler_.Clear();
  framesDecoded_ = 0;
  hasEnded_ = false;
}

}  // namespace oska
