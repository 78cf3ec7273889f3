// Voices that make no sound, but last as long as their clips do: for the tests, and for a machine
// without a sound device.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "platform/media/voice.h"

namespace oska {

class SilentOutput {
 public:
  using Listener = std::function<void(const std::filesystem::path& file, float volume, bool loop)>;

  // `onPlay` hears of every clip that starts.
  explicit SilentOutput(Listener onPlay = {}) : onPlay_(std::move(onPlay)) {}

  std::unique_ptr<Voice> NewVoice();
  void Advance(float seconds) { now_ += seconds; }

 private:
  class SilentVoice;

  double LengthOf(const std::filesystem::path& file);

  Listener onPlay_;
  double now_ = 0;
  std::map<std::filesystem::path, double> lengths_;
};

}  // namespace oska
