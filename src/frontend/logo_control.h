// The director of the logo scene: the logo's clip, then one short clip that a tap cuts short, then
// the title. At the end of the game that clip is the ending's.
#pragma once

#include <array>
#include <string_view>

#include "core/tap_listener.h"
#include "platform/media/video_player.h"

namespace oska {

class LogoControl : public Component, public TapListener {
 public:
  using Component::Component;

  static constexpr int kEndingClip = 4;
  using Clips = std::array<std::string_view, kEndingClip + 1>;

  VideoPlayer* VP = nullptr;
  std::string_view LogoVideo;
  std::string_view LogoVideo_China;
  Clips VCs;
  Clips VCs_China;

  void Awake() override;
  void Start() override { StartRoutine(PlayScene()); }
  void Update() override;

 private:
  Routine PlayScene();
};

}  // namespace oska
