#include "platform/sdl/sound/speaker.h"

#include "platform/base/log.h"

namespace oska {
namespace {

constexpr Uint16 kBlockSamples = 1024;  // 23 ms

void FillBlock(void* mixer, Uint8* bytes, int byteCount) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoSample*>(bytes),
                                   static_cast<std::size_t>(byteCount) / sizeof(StereoSample)});
}

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// Without a sound card, ALSA would print eight lines of its own above the one that says so. Where
// there is such a library, it stays loaded, so that SDL is given this very copy.
void QuietenAlsa() {
  using SetHandler = int (*)(decltype(&IgnoreAlsaError));
  void* alsa = SDL_LoadObject("libasound.so.2");
  if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
  }
}

Subsystem StartAudio() {
  QuietenAlsa();
  return Subsystem(SDL_INIT_AUDIO);
}

}  // namespace

Speaker::Speaker() : audio_(StartAudio()) {
  // SDL converts from this to whatever the device takes.
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBlockSamples,
                             .callback = FillBlock,
                             .userdata = &mixer_};
  if (audio_.IsRunning()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (device_ == 0) {
    Log("No sound device, so the game is silent: {}", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

std::unique_ptr<Voice> Speaker::NewVoice() {
  return device_ != 0 ? mixer_.NewVoice() : silence_.NewVoice();
}

}  // namespace oska
