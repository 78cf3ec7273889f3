/*
 * Takes components through Awake, Start and Update, and swaps the scene's node tree at the end of
 * a frame. EndFrame builds the requested scene first, then starts newcomers, and removes destroyed
 * nodes and expired components last.
 */
#include "platform/scene/stage.h"

#include <utility>

#include "platform/base/fatal_error.h"

namespace oska {
namespace {

// The locked pointer keeps the component alive while its step runs, even if that step drops its
// last other owner.
void Call(const std::weak_ptr<Component>& weak, void (Component::*step)()) {
  const auto component = weak.lock();
  if (component && !component->node().IsDestroyed()) (*component.*step)();
}

}  // namespace

Stage::Stage() : root_(std::make_unique<Node>("")) {}

void Stage::AddScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void Stage::Enlist(const std::shared_ptr<Component>& component, bool updates) {
  newcomers_.push_back(component);
  if (updates) updating_.push_back(component);
}

void Stage::Update() {
  // Components made on the way are added behind `count`, and wait until they have been started.
  const std::size_t count = updating_.size();
  // Indexed, because a step may enlist components and so reallocate the vector; Call does not
  // touch its reference again after locking it.
  for (std::size_t i = 0; i < count; ++i) Call(updating_[i], &Component::Update);
}

bool Stage::EndFrame() {
  const bool changesScene = !nextScene_.empty();
  if (changesScene) ChangeScene();
  StartNewcomers();
  if (std::exchange(hasDestroyed_, false) || changesScene) {
    root_->RemoveDestroyed();
    std::erase_if(updating_, [](const auto& component) { return component.expired(); });
  }
  return changesScene;
}

void Stage::ChangeScene() {
  // Emptied before the builder runs, so a scene requested by the builder itself is kept for the
  // next EndFrame.
  const std::string name = std::exchange(nextScene_, {});
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) throw FatalError("There is no scene named " + name);
  root_ = std::make_unique<Node>(name);
  builder->second(*root_);
}

void Stage::StartNewcomers() {
  while (!newcomers_.empty()) {
    // Waking and starting may enlist more components, so the batch is taken out first and the loop
    // runs until a round adds none.
    const auto batch = std::exchange(newcomers_, {});
    for (const auto& component : batch) Call(component, &Component::Awake);
    for (const auto& component : batch) Call(component, &Component::Start);
  }
}

}  // namespace oska
