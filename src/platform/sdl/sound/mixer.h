// Adds the voices up, in floating point: music fades at volumes where whole steps would be heard.
// Mix runs on the sound device's thread, all else on the main one.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/voice.h"
#include "platform/sdl/sound/sound_source.h"

namespace oska {

class Mixer {
 public:
  // The game's volumes are low, the music's above all; this lifts the whole mix by 6 dB.
  // tools/audio/mix.py has the same figure.
  static constexpr float kOutputGain = 2;

  std::unique_ptr<Voice> NewVoice();

  // Fills `block` with what comes next. A change of volume, or a stop, is spread over one block.
  void Mix(std::span<StereoSample> block);

 private:
  struct Channel;
  class MixerVoice;

  std::unique_ptr<SoundSource> Open(const std::filesystem::path& file);
  void Add(std::shared_ptr<Channel> channel);

  std::map<std::filesystem::path, std::vector<StereoSample>> clips_;
  std::mutex mutex_;  // guards the two below; the main thread holds it only to add a channel
  std::vector<std::shared_ptr<Channel>> channels_;
  std::vector<StereoSample> scratch_;
};

}  // namespace oska
