// The machine's sound device, fed by a mixer. Without one, voices play silently.
#pragma once

#include <memory>

#include "platform/sdl/handles.h"
#include "platform/sdl/sound/mixer.h"
#include "platform/sdl/sound/silent_output.h"

namespace oska {

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  std::unique_ptr<Voice> NewVoice();
  // Only silent voices need to be told the time.
  void Advance(float seconds) { silence_.Advance(seconds); }

 private:
  Subsystem audio_;
  Mixer mixer_;
  SilentOutput silence_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace oska
