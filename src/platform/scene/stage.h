// Holds the scene that is showing and the objects that outlive it, and takes their components
// through waking, starting and updating.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace oska {

class Stage {
 public:
  using SceneBuilder = std::function<void(Node& root)>;

  Stage();

  void AddScene(std::string name, SceneBuilder builder);
  // The change waits for the end of the frame.
  void LoadScene(std::string name) { nextScene_ = std::move(name); }
  void KeepAcrossScenes(Node& node) { node.MoveTo(kept_); }

  Node& root() const { return *root_; }
  const std::string& sceneName() const { return root_->name(); }

  void Update();
  // True if the scene has changed.
  bool EndFrame();

  void Enlist(const std::shared_ptr<Component>& component, bool updates);
  void NoteDestroyed() { hasDestroyed_ = true; }

 private:
  void ChangeScene();
  void StartNewcomers();

  std::map<std::string, SceneBuilder> builders_;
  std::string nextScene_;
  std::vector<std::weak_ptr<Component>> newcomers_;
  std::vector<std::weak_ptr<Component>> updating_;
  bool hasDestroyed_ = false;
  // In this order: a scene's last words may be for what outlives it.
  Node kept_{"Kept"};
  std::unique_ptr<Node> root_;
};

}  // namespace oska
