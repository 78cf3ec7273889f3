// Brings sound of any rate to the mixer's, with libsamplerate. A change of rate, as at the link
// between two parts of a chained file, lets out what came at the old rate first.
#pragma once

#include <samplerate.h>

#include <memory>
#include <vector>

#include "platform/sdl/sound/sound_source.h"

namespace oska {

class Resampler {
 public:
  // Takes `frames`, recorded at `rate`.
  void Put(std::span<const StereoSample> frames, int rate);
  // No more comes: what the filter still holds is let out.
  void Finish();
  // How much of `block` was filled from what is ready.
  std::size_t Take(std::span<StereoSample> block);
  void Clear();

 private:
  // Converts `frames`, or at the end what the filter holds, onto the end of `ready_`.
  void Convert(std::span<const StereoSample> frames, bool isEnd);

  // Made when first needed, as most sounds are at the mixer's rate.
  std::unique_ptr<SRC_STATE, decltype(&src_delete)> state_{nullptr, src_delete};
  int rate_ = kSampleRate;
  std::vector<StereoSample> ready_;
  std::size_t taken_ = 0;  // of `ready_`
};

}  // namespace oska
