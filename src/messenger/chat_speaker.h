// Who is talking on the messenger. Each has a look and a typing voice.
#pragma once

#include <cstdint>

namespace oska {

enum ChatSpeaker : std::uint8_t {
  kPlayer,
  kInes,
  kService,
  kTomas,
  kDesk,
  kTomasSlowly,
  kSpeakerCount,
};

}  // namespace oska
