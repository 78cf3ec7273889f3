/*
 * Keeps the tree of nodes, in which a parent owns its children. Reordering and moving go through
 * Detach, which hands over the node's unique_ptr for the caller to insert again. Destroy only
 * marks a node; RemoveDestroyed, run on a node above it, frees it with its subtree.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include "platform/engine.h"

namespace oska {

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent) {}

Node::~Node() = default;

Rect Node::LocalRect() const {
  const Vec2 extent = size.Get();
  // The pivot is the local origin: a size of (100, 40) with pivot (0.5, 0.5) spans (-50, -20) to
  // (50, 20).
  const Vec2 min{-extent.x * pivot.x, -extent.y * pivot.y};
  return {min, min + extent};
}

Affine Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

Node& Node::AddChild(std::string name, Vec2 at, Vec2 extent) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name), this));
  child.position.Set(at);
  child.size.Set(extent);
  return child;
}

int Node::SiblingIndex() const {
  // Needs a parent, so this and the methods that use Detach are not for the root.
  const auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  // `index` counts places after the removal: in A, B, C, moving A to 1 gives B, A, C.
  parent_->children_.insert(parent_->children_.begin() + index, std::move(self));
}

void Node::BringToFront() { MoveTo(*parent_); }

void Node::MoveTo(Node& newParent) {
  auto self = Detach();
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent_->children_.erase(place);
  return self;
}

Node* Node::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    Node* found = nullptr;
    if (child->name_ == path.substr(0, slash)) {
      found = slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    // Tries the whole path again further down, both when the name differs and when the rest of the
    // path was not found below a match.
    if (!found) found = child->Find(path);
    if (found) return found;
  }
  return nullptr;
}

void Node::Destroy() {
  active = false;
  isDestroyed_ = true;
  Engine::Current().stage().NoteDestroyed();
}

void Node::RemoveDestroyed() {
  std::erase_if(children_, [](const auto& child) { return child->isDestroyed_; });
  for (const auto& child : children_) child->RemoveDestroyed();
}

void Node::Adopt(const std::shared_ptr<Component>& component, bool updates) {
  components_.push_back(component);
  Engine::Current().stage().Enlist(component, updates);
}

}  // namespace oska
