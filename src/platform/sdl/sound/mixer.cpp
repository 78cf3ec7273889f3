#include "platform/sdl/sound/mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>

#include "platform/sdl/sound/vorbis_file.h"

namespace oska {
namespace {

// Anything longer is decoded as it plays.
constexpr double kLongestClipSeconds = 2;

// Only the loudest settings pass the knee. Their peaks are bent towards full scale: cut off there,
// they would crackle.
float Limited(float sample) {
  constexpr float kKnee = 0.8f;
  constexpr float kRoom = 1 - kKnee;
  const float excess = std::abs(sample) - kKnee;
  return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

// A short sound, whole, at the mixer's rate.
std::vector<StereoSample> ReadAll(SoundSource& source) {
  constexpr std::size_t kBlock = 4096;
  std::vector<StereoSample> samples;
  for (std::size_t count = kBlock; count == kBlock;) {
    const std::size_t at = samples.size();
    samples.resize(at + kBlock);
    count = source.Read(std::span(samples).subspan(at));
    samples.resize(at + count);
  }
  return samples;
}

class ClipSource final : public SoundSource {
 public:
  explicit ClipSource(std::span<const StereoSample> clip) : clip_(clip), rest_(clip) {}

  std::size_t Read(std::span<StereoSample> block) override {
    const std::size_t count = std::min(block.size(), rest_.size());
    std::copy_n(rest_.begin(), count, block.begin());
    rest_ = rest_.subspan(count);
    return count;
  }

  void Rewind() override { rest_ = clip_; }

 private:
  std::span<const StereoSample> clip_;
  std::span<const StereoSample> rest_;
};

}  // namespace

// One playing of one sound. It outlives its voice for as long as it takes to fade.
struct Mixer::Channel {
  std::size_t Read(std::span<StereoSample> block) const {
    std::size_t filled = source->Read(block);
    while (filled < block.size() && loop) {
      source->Rewind();
      const std::size_t more = source->Read(block.subspan(filled));
      if (more == 0) break;
      filled += more;
    }
    return filled;
  }

  void AddTo(std::span<StereoSample> block, std::span<StereoSample> scratch) {
    const bool isLastBlock = isStopped;
    const float to = isLastBlock ? 0 : volume.load();
    // A sound starts at its full volume, since a ramp would blunt its attack.
    const float from = gain.value_or(to);
    const float step = (to - from) / static_cast<float>(block.size());
    const std::size_t count = Read(scratch);
    for (std::size_t i = 0; i < count; ++i) {
      const float now = from + step * static_cast<float>(i + 1);
      block[i].left += scratch[i].left * now;
      block[i].right += scratch[i].right * now;
    }
    gain = to;
    hasEnded = isLastBlock || count < block.size();
  }

  std::unique_ptr<SoundSource> source;
  std::optional<float> gain;  // at the end of the last block
  std::atomic<float> volume = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> isStopped = false;
  std::atomic<bool> hasEnded = false;
};

class Mixer::MixerVoice final : public Voice {
 public:
  explicit MixerVoice(Mixer& mixer) : mixer_(mixer) {}
  ~MixerVoice() override { Stop(); }
  MixerVoice(const MixerVoice&) = delete;
  MixerVoice& operator=(const MixerVoice&) = delete;

  void Play(const std::filesystem::path& file) override {
    auto next = std::make_shared<Channel>();
    next->source = mixer_.Open(file);
    next->volume = channel_->volume.load();
    next->loop = channel_->loop.load();
    Stop();
    channel_ = next;
    mixer_.Add(std::move(next));
  }

  void Stop() override { channel_->isStopped = true; }
  bool IsPlaying() const override {
    return channel_->source && !channel_->isStopped && !channel_->hasEnded;
  }
  void SetVolume(float volume) override { channel_->volume = std::clamp(volume, 0.0f, 1.0f); }
  void SetLoop(bool loop) override { channel_->loop = loop; }

 private:
  Mixer& mixer_;
  std::shared_ptr<Channel> channel_ = std::make_shared<Channel>();  // at first only the settings
};

std::unique_ptr<Voice> Mixer::NewVoice() { return std::make_unique<MixerVoice>(*this); }

void Mixer::Mix(std::span<StereoSample> block) {
  std::ranges::fill(block, StereoSample{});
  const std::scoped_lock lock(mutex_);
  scratch_.resize(block.size());
  for (const std::shared_ptr<Channel>& channel : channels_) {
    if (!channel->hasEnded) channel->AddTo(block, scratch_);
  }
  for (auto& [left, right] : block) {
    left = Limited(left * kOutputGain);
    right = Limited(right * kOutputGain);
  }
}

std::unique_ptr<SoundSource> Mixer::Open(const std::filesystem::path& file) {
  auto clip = clips_.find(file);
  if (clip == clips_.end()) {
    auto vorbis = std::make_unique<VorbisFile>(file);
    if (vorbis->Seconds() > kLongestClipSeconds) return vorbis;
    clip = clips_.emplace(file, ReadAll(*vorbis)).first;
  }
  return std::make_unique<ClipSource>(clip->second);
}

// Ended channels are freed here, since the device's thread should not wait for files to close.
void Mixer::Add(std::shared_ptr<Channel> channel) {
  const std::scoped_lock lock(mutex_);
  std::erase_if(channels_, [](const auto& each) { return each->hasEnded.load(); });
  channels_.push_back(std::move(channel));
}

}  // namespace oska
