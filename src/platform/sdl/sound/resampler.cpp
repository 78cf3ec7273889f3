/*
 * Queues converted frames in ready_, which Put and Finish append to and Take reads from the front.
 * The libsamplerate state carries the filter's history from one Put to the next, so a sound may
 * arrive in pieces of any size; Finish or Clear ends that history.
 */
#include "platform/sdl/sound/resampler.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

static_assert(sizeof(StereoSample) == 2 * sizeof(float), "libsamplerate takes them interleaved");

const float* Floats(const StereoSample* frames) { return reinterpret_cast<const float*>(frames); }
float* Floats(StereoSample* frames) { return reinterpret_cast<float*>(frames); }

SRC_STATE* NewState() {
  int error = 0;
  SRC_STATE* state = src_new(SRC_SINC_MEDIUM_QUALITY, 2, &error);
  if (state == nullptr)
    throw FatalError(fmt::format("Cannot resample sound: {}", src_strerror(error)));
  return state;
}

}  // namespace

void Resampler::Put(std::span<const StereoSample> frames, int rate) {
  if (rate != rate_) {
    // Must come before rate_ changes, since Convert works out its ratio from rate_ and the
    // filter's tail belongs to the old one.
    Finish();
    rate_ = rate;
  }
  // At the mixer's own rate, the sound goes out as it came.
  if (rate_ == kSampleRate) {
    ready_.insert(ready_.end(), frames.begin(), frames.end());
  } else {
    Convert(frames, false);
  }
}

void Resampler::Finish() {
  // Given no input at all, rather than none of some, libsamplerate lets out less than it holds.
  static constexpr StereoSample kNothing;
  if (rate_ != kSampleRate) Convert(std::span(&kNothing, 0), true);
  // After the end of input, the state has to be reset before it can take another stream.
  if (state_) src_reset(state_.get());
}

void Resampler::Convert(std::span<const StereoSample> frames, bool isEnd) {
  if (!state_) state_.reset(NewState());
  const double ratio = static_cast<double>(kSampleRate) / rate_;
  for (bool isDone = false; !isDone;) {
    const std::size_t at = ready_.size();
    // For 1024 frames at 22050 Hz the ratio is 2, which makes room for 2304. The extra 256 also
    // give the final calls, which bring no frames, somewhere to write; if the room runs out, the
    // loop goes round again.
    const auto room = static_cast<std::size_t>(static_cast<double>(frames.size()) * ratio) + 256;
    ready_.resize(at + room);
    SRC_DATA data{.data_in = Floats(frames.data()),
                  .data_out = Floats(ready_.data() + at),
                  .input_frames = static_cast<long>(frames.size()),
                  .output_frames = static_cast<long>(room),
                  .end_of_input = isEnd ? 1 : 0,
                  .src_ratio = ratio};
    if (const int error = src_process(state_.get(), &data)) {
      throw FatalError(fmt::format("Cannot resample sound: {}", src_strerror(error)));
    }
    ready_.resize(at + static_cast<std::size_t>(data.output_frames_gen));
    frames = frames.subspan(static_cast<std::size_t>(data.input_frames_used));
    // At the end, the filter is empty once it gives nothing more.
    isDone = isEnd ? data.output_frames_gen == 0 : frames.empty();
  }
}

std::size_t Resampler::Take(std::span<StereoSample> block) {
  const std::size_t count = std::min(block.size(), ready_.size() - taken_);
  std::copy_n(ready_.begin() + static_cast<std::ptrdiff_t>(taken_), count, block.begin());
  taken_ += count;
  // Frames already taken stay at the front until the rest are gone, which spares moving them at
  // each call.
  if (taken_ == ready_.size()) {
    ready_.clear();
    taken_ = 0;
  }
  return count;
}

void Resampler::Clear() {
  if (state_) src_reset(state_.get());
  // With the mixer's rate restored, a following Put at another rate has nothing old to flush.
  rate_ = kSampleRate;
  ready_.clear();
  taken_ = 0;
}

}  // namespace oska
