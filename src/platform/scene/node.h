// An object of a scene: a named rectangle with a place in its parent, components and children.
// Children are drawn in order, after their parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/color.h"
#include "platform/motion/tweened.h"
#include "platform/scene/component.h"

namespace oska {

class Graphic;
class Group;

class Node {
 public:
  explicit Node(std::string name, Node* parent = nullptr);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Tweened<Vec2> position;
  Tweened<float> scale{1};
  Tweened<float> rotation;  // degrees, counter-clockwise
  Tweened<Vec2> size;
  Tweened<Color> tint{kWhite};  // multiplies everything drawn from here down
  Vec2 pivot{0.5f, 0.5f};       // where `position` lies in the rectangle; (0, 0) is bottom left
  bool active = true;           // an inactive node and its children are neither drawn nor hit
  bool clips = false;           // children are drawn and hit only inside the rectangle

  float x() const { return position.Get().x; }
  float y() const { return position.Get().y; }
  void MoveX(float target, float seconds, Ease ease) { position.To({target, y()}, seconds, ease); }
  void MoveY(float target, float seconds, Ease ease) { position.To({x(), target}, seconds, ease); }
  void SetX(float value) { position.Set({value, y()}); }
  void SetY(float value) { position.Set({x(), value}); }

  Rect LocalRect() const;
  Affine ToParent() const { return Affine::From(position.Get(), scale.Get(), rotation.Get()); }
  Affine ToCanvas() const;
  Rect CanvasRect() const { return ToCanvas()(LocalRect()); }

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  Node& AddChild(std::string name, Vec2 at = {}, Vec2 extent = {});
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  void MoveTo(Node& newParent);

  // The first descendant of that name, or null. "Memo/Close" is a "Close" somewhere under "Memo".
  Node* Find(std::string_view path);

  // The node is inactive at once, and gone at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return isDestroyed_; }
  void RemoveDestroyed();

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_shared<T>(*this, std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Graphic, T>) graphic_ = component.get();
    if constexpr (std::is_base_of_v<Group, T>) group_ = component.get();
    if constexpr (std::is_base_of_v<Singleton<T>, T>) component->Register(*component);
    constexpr bool kUpdates = !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
    Adopt(component, kUpdates);
    return *component;
  }

  // The node's component of that type, or null. Held as a weak pointer, it tells when it has gone.
  template <class T>
  std::shared_ptr<T> Get() const {
    for (const auto& component : components_) {
      if (auto found = std::dynamic_pointer_cast<T>(component)) return found;
    }
    return nullptr;
  }

  // A node has at most one of each.
  Graphic* graphic() const { return graphic_; }
  Group* group() const { return group_; }

 private:
  void Adopt(const std::shared_ptr<Component>& component, bool updates);
  std::unique_ptr<Node> Detach();

  std::string name_;
  Node* parent_;
  std::vector<std::shared_ptr<Component>> components_;
  std::vector<std::unique_ptr<Node>> children_;
  Graphic* graphic_ = nullptr;
  Group* group_ = nullptr;
  bool isDestroyed_ = false;
};

}  // namespace oska
