// Sound as the mixer takes it: stereo, at one rate, read a block at a time.
#pragma once

#include <cstddef>
#include <span>

namespace oska {

inline constexpr int kSampleRate = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

class SoundSource {
 public:
  virtual ~SoundSource() = default;

  // How much of `block` was filled: less than all of it only at the sound's end.
  virtual std::size_t Read(std::span<StereoSample> block) = 0;
  virtual void Rewind() = 0;
};

}  // namespace oska
