// One channel of a back end's sound output. It falls silent when it is destroyed.
#pragma once

#include <filesystem>

namespace oska {

class Voice {
 public:
  virtual ~Voice() = default;

  // Plays an Ogg Vorbis file from its start, in place of what was playing. Throws FatalError for a
  // file that cannot be read.
  virtual void Play(const std::filesystem::path& file) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  // Both hold for what is playing and for what is played later.
  virtual void SetVolume(float volume) = 0;  // linear, from 0 to 1
  virtual void SetLoop(bool loop) = 0;       // switched off, the clip runs to its end
};

}  // namespace oska
