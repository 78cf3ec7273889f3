/*
 * Keeps time by a clock that moves only when Advance is called; a voice notes the clock at Play
 * and compares the time since then with the clip's length.
 */
#include "platform/sdl/sound/silent_output.h"

#include <cmath>

#include "platform/sdl/sound/vorbis_file.h"

namespace oska {

class SilentOutput::SilentVoice final : public Voice {
 public:
  explicit SilentVoice(SilentOutput& output) : output_(output) {}

  void Play(const std::filesystem::path& file) override {
    length_ = output_.LengthOf(file);
    start_ = output_.now_;
    if (output_.onPlay_) output_.onPlay_(file, volume_, loop_);
  }

  void Stop() override { length_ = 0; }
  // A length of zero means stopped or never played, so the loop setting alone does not make a
  // voice play.
  bool IsPlaying() const override { return length_ > 0 && (loop_ || Elapsed() < length_); }
  void SetVolume(float volume) override { volume_ = volume; }

  void SetLoop(bool loop) override {
    if (IsPlaying()) {
      // Seven seconds into a looping clip of three, the start moves to one second ago, so with the
      // loop turned off two seconds remain.
      start_ = output_.now_ - std::fmod(Elapsed(), length_);  // of the round that is under way
    } else {
      Stop();  // a loop does not revive a clip that has ended
    }
    loop_ = loop;
  }

 private:
  double Elapsed() const { return output_.now_ - start_; }

  SilentOutput& output_;
  double start_ = 0;
  double length_ = 0;
  float volume_ = 1;
  bool loop_ = false;
};

std::unique_ptr<Voice> SilentOutput::NewVoice() { return std::make_unique<SilentVoice>(*this); }

double SilentOutput::LengthOf(const std::filesystem::path& file) {
  auto known = lengths_.find(file);
  if (known == lengths_.end()) known = lengths_.emplace(file, VorbisFile(file).Seconds()).first;
  return known->second;
}

}  // namespace oska
