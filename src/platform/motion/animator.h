// Plays an object's clips. A scene says what each clip looks like; the component that owns the
// behaviour only pulls triggers, sets bools and hears end events.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/motion/tweened.h"
#include "platform/scene/component.h"

namespace oska {

class Animator : public Component {
 public:
  using Component::Component;

  // Puts the object in its pose for a moment from 0 to 1.
  using Pose = std::function<void(float)>;

  // `onEnd` comes once for each trigger: at the clip's end, or when another trigger cuts it short.
  void AddClip(std::string_view trigger, float seconds, Pose pose,
               std::function<void()> onEnd = {});
  // The pose glides between 0 (false) and 1 (true) over `seconds`.
  void AddBool(std::string_view name, float seconds, Pose pose);

  void Trigger(std::string_view trigger);
  void SetBool(std::string_view name, bool value);

  void Update() override;

 private:
  struct AnimationClip {
    std::string_view name;
    float seconds;
    Pose pose;
    std::function<void()> onEnd;
  };
  struct Switch {
    std::string_view name;
    float seconds;
    Pose pose;
    Tweened<float> value{};
    float shown = 0;
  };

  void EndClip();

  std::vector<AnimationClip> clips_;
  std::vector<Switch> switches_;
  const AnimationClip* playing_ = nullptr;
  Tweened<float> progress_;
};

}  // namespace oska
