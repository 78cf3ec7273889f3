// The director of the ending film. It keeps its own time, and takes no input.
#pragma once

#include <string_view>

#include "platform/media/video_player.h"
#include "platform/widgets/image.h"

namespace oska {

class VideoSceneControl : public Component, public Singleton<VideoSceneControl> {
 public:
  using Component::Component;

  Image* BlackCurtain = nullptr;
  VideoPlayer* VP = nullptr;
  std::string_view EndingVideo;

  void Awake() override;
  void Start() override { StartRoutine(PlayScene()); }

 private:
  Routine PlayScene();
  static Routine SubtitleShow();
};

}  // namespace oska
