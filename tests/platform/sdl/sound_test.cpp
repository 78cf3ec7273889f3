#include <gmock/gmock.h>

#include "platform/base/fatal_error.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/sdl/sound/mixer.h"

namespace oska {
namespace {

constexpr float kToneAmplitude = 0.125f * Mixer::kOutputGain;
constexpr std::size_t kBlock = kSampleRate / 100;

class SoundTest : public testing::Test {
 protected:
  void Mix(float seconds) {
    for (long i = 0; i < std::lround(seconds * 100); ++i) {
      heard_.resize(heard_.size() + kBlock);
      mixer_.Mix(std::span(heard_).last(kBlock));
    }
  }

  float LastPeak() const {
    return std::ranges::max(std::span(heard_).last(kBlock), {}, &StereoSample::right).right;
  }

  Mixer mixer_;
  std::vector<StereoSample> heard_;
};

void ExpectEndsAndLoops(Voice& voice, const std::function<void(float)>& pass) {
  const auto playsAfter = [&](float seconds) {
    pass(seconds);
    return voice.IsPlaying();
  };
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play(kTone);
  EXPECT_TRUE(playsAfter(0.48f));
  EXPECT_FALSE(playsAfter(0.04f));

  voice.SetLoop(true);
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play(kTone);
  EXPECT_TRUE(playsAfter(1.2f));
  voice.SetLoop(false);
  EXPECT_TRUE(playsAfter(0.28f));
  EXPECT_FALSE(playsAfter(0.04f));

  voice.Play(kTone);
  voice.Stop();
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_THROW(voice.Play("absent.ogg"), FatalError);
}

TEST_F(SoundTest, AMixedVoiceEndsAndLoopsOnTime) {
  ExpectEndsAndLoops(*mixer_.NewVoice(), [&](float seconds) { Mix(seconds); });
}

TEST_F(SoundTest, ASilentVoiceEndsAndLoopsOnTimeAndIsRecorded) {
  HeadlessBackend backend("unused");
  const std::unique_ptr<Voice> voice = backend.NewVoice();
  voice->SetVolume(0.25f);
  ExpectEndsAndLoops(*voice, [&](float seconds) { backend.Advance(seconds); });
  const PlayedSound once{"tone", 0.25f, false};
  EXPECT_THAT(backend.Sounds(), testing::ElementsAre(once, PlayedSound{"tone", 0.25f, true}, once));
}

TEST_F(SoundTest, LoopsFadesAndStopsDoNotClick) {
  std::unique_ptr<Voice> voice = mixer_.NewVoice();
  voice->SetLoop(true);
  voice->Play(kTone);
  Mix(0.73f);
  voice->SetVolume(0.003f);
  Mix(0.03f);
  EXPECT_NEAR(LastPeak() / kToneAmplitude, 0.003f, 0.0003f);
  voice->SetVolume(1);
  Mix(0.05f);
  voice.reset();
  Mix(0.02f);
  EXPECT_EQ(LastPeak(), 0);

  // The tone itself moves by up to 0.016 from one sample to the next.
  const auto click = std::ranges::adjacent_find(
      heard_, [](float a, float b) { return std::abs(a - b) > 0.04f; }, &StereoSample::left);
  EXPECT_TRUE(click == heard_.end()) << "at sample " << click - heard_.begin();
}

TEST_F(SoundTest, TooLoudAMixStaysWithinFullScale) {
  std::array<std::unique_ptr<Voice>, 6> voices;
  for (auto& voice : voices) (voice = mixer_.NewVoice())->Play(kTone);
  Mix(0.1f);
  EXPECT_THAT(LastPeak(), testing::AllOf(testing::Gt(0.95f), testing::Le(1.0f)));
}

}  // namespace
}  // namespace oska
