/*
 * Plays triggered clips one at a time, while bool switches glide beside them. Trigger and SetBool
 * start glides, and Update turns their values into poses. No clip may be added while one plays,
 * since playing_ points into clips_, whose entries can move when it grows.
 */
#include "platform/motion/animator.h"

#include <algorithm>
#include <utility>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

template <class Entry>
Entry& Named(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  if (found == entries.end()) throw FatalError("No animation is named " + std::string(name));
  return *found;
}

}  // namespace

void Animator::AddClip(std::string_view trigger, float seconds, Pose pose,
                       std::function<void()> onEnd) {
  clips_.push_back({trigger, seconds, std::move(pose), std::move(onEnd)});
}

void Animator::AddBool(std::string_view name, float seconds, Pose pose) {
  // `shown` starts at 0 and Update poses only on a change, so without this an unset switch would
  // never take its pose.
  pose(0);
  switches_.push_back({name, seconds, std::move(pose)});
}

void Animator::Trigger(std::string_view trigger) {
  EndClip();
  playing_ = &Named(clips_, trigger);
  progress_.Set(0);
  progress_.To(1, playing_->seconds, Ease::Linear);
  playing_->pose(progress_.Get());
}

void Animator::SetBool(std::string_view name, bool value) {
  Switch& named = Named(switches_, name);
  named.value.To(value ? 1 : 0, named.seconds, Ease::Linear);
}

void Animator::Update() {
  for (Switch& each : switches_) {
    const float value = each.value.Get();
    if (std::exchange(each.shown, value) != value) each.pose(value);
  }
  if (!playing_) return;
  playing_->pose(progress_.Get());
  // A finished glide gives exactly 1, so the final pose is shown before onEnd runs.
  if (!progress_.IsMoving()) EndClip();
}

void Animator::EndClip() {
  // Cleared before the callback, so a Trigger inside onEnd does not end this clip again.
  const AnimationClip* ended = std::exchange(playing_, nullptr);
  if (ended && ended->onEnd) ended->onEnd();
}

}  // namespace oska
