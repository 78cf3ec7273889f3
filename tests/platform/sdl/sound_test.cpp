/*
 * Checks how voices sound and how long they last, with no sound device. The fixture pulls audio
 * out of a Mixer in short blocks and keeps all of it, so tests can look at peaks, clicks and
 * length afterwards. Voices without audible output go through the same timing checks by way of a
 * function that lets time pass. The later tests play files of many rates through both kinds of
 * output and measure pitch and length from the samples.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "platform/base/fatal_error.h"
#include "platform/sdl/asset_check.h"
#include "platform/sdl/fixtures.h"
#include "platform/sdl/headless_backend.h"
#include "platform/sdl/sound/mixer.h"

namespace oska {
namespace {

constexpr float kToneAmplitude = 0.125f * Mixer::kOutputGain;
// A hundredth of a second of samples.
constexpr std::size_t kBlock = kSampleRate / 100;

class SoundTest : public testing::Test {
 protected:
  void Mix(float seconds) {
    // Rounded, since a float such as 0.48f times 100 may fall just short of 48 and lose a block.
    for (long i = 0; i < std::lround(seconds * 100); ++i) {
      heard_.resize(heard_.size() + kBlock);
      // The span is taken anew after each resize, which may move the samples.
      mixer_.Mix(std::span(heard_).last(kBlock));
    }
  }

  // The highest sample on the right in the last block. At 440 Hz a block holds over four waves, so
  // it includes a crest. Mix must have run first, or there is no block to look at.
  float LastPeak() const {
    return std::ranges::max(std::span(heard_).last(kBlock), {}, &StereoSample::right).right;
  }

  Mixer mixer_;
  std::vector<StereoSample> heard_;
};

// Holds any voice to the tone's half second; pass lets time go by for whatever drives that voice.
void ExpectEndsAndLoops(Voice& voice, const std::function<void(float)>& pass) {
  const auto playsAfter = [&](float seconds) {
    pass(seconds);
    return voice.IsPlaying();
  };
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play(kTone);
  EXPECT_TRUE(playsAfter(0.48f));
  EXPECT_FALSE(playsAfter(0.04f));

  // Setting the loop on a voice that has ended does not start it again.
  voice.SetLoop(true);
  EXPECT_FALSE(voice.IsPlaying());
  voice.Play(kTone);
  EXPECT_TRUE(playsAfter(1.2f));
  // At 1.2 s the voice is in its third pass. Without the loop it finishes that pass, so it still
  // plays at 1.48 s and has ended by 1.52 s.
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
  // Three plays leave three records. The second stays marked as a loop though the loop was later
  // turned off, the third is kept though it was stopped at once, and the play that threw leaves
  // none.
  EXPECT_THAT(backend.Sounds(), testing::ElementsAre(once, PlayedSound{"tone", 0.25f, true}, once));
}

TEST_F(SoundTest, LoopsFadesAndStopsDoNotClick) {
  std::unique_ptr<Voice> voice = mixer_.NewVoice();
  voice->SetLoop(true);
  voice->Play(kTone);
  // Long enough to pass the loop's seam at 0.5 s.
  Mix(0.73f);
  voice->SetVolume(0.003f);
  Mix(0.03f);
  // The last block covers 20 to 30 ms after the change, so the fade must be over by about then.
  EXPECT_NEAR(LastPeak() / kToneAmplitude, 0.003f, 0.0003f);
  voice->SetVolume(1);
  Mix(0.05f);
  // Destroys the voice while it sounds: the mixer must fade it out by itself, and be wholly silent
  // from 10 to 20 ms later.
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
  // All six start together, so their waves add up crest on crest, to 6 x 0.125 = 0.75 before the
  // output gain.
  for (auto& voice : voices) (voice = mixer_.NewVoice())->Play(kTone);
  Mix(0.1f);
  EXPECT_THAT(LastPeak(), testing::AllOf(testing::Gt(0.95f), testing::Le(1.0f)));
}

// How long a tone sounded on one side, and its pitch over the later half, from the waves that
// rise through zero there.
struct Tone {
  double seconds = 0;
  double hertz = 0;
};

Tone Measure(std::span<const StereoSample> heard, float StereoSample::*side) {
  const auto isSounding = [side](const StereoSample& sample) {
    return std::abs(sample.*side) > 0.01f;
  };
  const auto first = std::ranges::find_if(heard, isSounding);
  // The base of the reverse iterator is one past the last sounding sample, so last - first counts
  // samples. In silence first is the end and last the beginning, which the next line catches.
  const auto last = std::ranges::find_if(heard | std::views::reverse, isSounding).base();
  if (first >= last) return {};
  std::vector<std::ptrdiff_t> rises;
  for (auto at = first + (last - first) / 2; at + 1 < last; ++at) {
    if ((*at).*side < 0 && (*(at + 1)).*side >= 0) rises.push_back(at - heard.begin());
  }
  const double span = rises.size() < 2 ? 0 : static_cast<double>(rises.back() - rises.front());
  // Rises number one more than the waves between them: three rises over 200 samples are two waves,
  // so the pitch is the sample rate divided by 100.
  return {.seconds = static_cast<double>(last - first) / kSampleRate,
          .hertz = span == 0 ? 0 : static_cast<double>(rises.size() - 1) * kSampleRate / span};
}

// Sounds, tracks and films' sound tracks as recorders, editors and encoders write them, each a
// tone of 440 Hz; a track is decoded as it plays, and a chained file changes its rate halfway.
TEST(SoundRates, AnySoundPlaysAtItsOwnPitchAndLength) {
  const struct {
    const char* file;
    double seconds;
  } kSounds[] = {
      {"tone.ogg", 0.5},  {"tone_48k.ogg", 0.5},   {"tone_22k_mono.ogg", 0.5}, {"track_48k.ogg", 3},
      {"chained.ogg", 1}, {"quarters_48k.ogv", 1}, {"quarters_422.ogv", 1},
  };
  for (const auto& [name, seconds] : kSounds) {
    const std::filesystem::path file = kFixtures / name;
    Mixer mixer;
    const std::unique_ptr<Voice> voice = mixer.NewVoice();
    voice->Play(file);
    // A quarter of a second more than the sound, so that a late end would show.
    std::vector<StereoSample> heard(static_cast<std::size_t>((seconds + 0.25) * kSampleRate));
    for (std::size_t at = 0; at < heard.size(); at += kBlock) {
      mixer.Mix(std::span(heard).subspan(at, std::min(kBlock, heard.size() - at)));
    }
    // Both sides are measured, so a mono file must sound on each of them.
    for (const auto side : {&StereoSample::left, &StereoSample::right}) {
      const Tone tone = Measure(heard, side);
      EXPECT_NEAR(tone.seconds, seconds, 0.0005) << name;  // less than a filter holds
      EXPECT_NEAR(tone.hertz, 440, 2) << name;
    }

    SilentOutput silence;
    const std::unique_ptr<Voice> silent = silence.NewVoice();
    silent->Play(file);
    // Stops 0.01 s before the end and then goes 0.01 s past it: for half a second, playing at 0.49
    // s and ended at 0.51 s.
    silence.Advance(static_cast<float>(seconds) - 0.01f);
    EXPECT_TRUE(silent->IsPlaying()) << name;
    silence.Advance(0.02f);
    EXPECT_FALSE(silent->IsPlaying()) << name;
    EXPECT_EQ(FindFault(file), std::nullopt) << name;
  }
}

TEST(SoundRates, MoreThanTwoChannelsAreSaidToBeNotSupported) {
  const std::filesystem::path file = kFixtures / "surround.ogg";
  std::string thrown;
  try {
    Mixer().NewVoice()->Play(file);
  } catch (const FatalError& error) {
    thrown = error.what();
  }
  // Playing the file and checking it must both give the reason, and neither may call the file
  // damaged. If Play did not throw, the first text would lack the words looked for.
  for (const std::string& said : {thrown, FindFault(file).value_or("")}) {
    EXPECT_THAT(said,
                testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("6 channels"),
                               testing::HasSubstr("not supported"),
                               testing::Not(testing::HasSubstr("damaged"))));
  }
}

}  // namespace
}  // namespace oska
