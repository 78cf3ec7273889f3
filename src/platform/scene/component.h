// A piece of behaviour or of looks on a node, made with Node::Add.
//
// A scene first constructs all its components and fills their fields; then every one is woken, then
// every one is started, each time in the order in which they were made.
#pragma once

#include <memory>
#include <string_view>

#include "platform/routines/routine.h"

namespace oska {

class Node;

class Component {
 public:
  explicit Component(Node& node) : node_(node) {}
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& node() const { return node_; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}  // once a frame, before the pointer's events and the routines

  // The routine runs at once up to its first wait, and ends with this component at the latest.
  void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
  void StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // To be awaited: runs `routine` on this component, where it goes on if the waiter is stopped.
  Until RunRoutine(Routine routine);

 private:
  Node& node_;
  bool hasRoutines_ = false;
};

// A component of which a scene has one, reached through `me`; that is null once it has gone.
template <class Self>
class Singleton {
 public:
  static inline Self* me = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() {
    if (isMe_) me = nullptr;
  }

 private:
  friend class Node;

  // The first keeps the name: a second copy of a service that outlives its scene does not take it.
  void Register(Self& self) {
    isMe_ = me == nullptr;
    if (isMe_) me = &self;
  }

  bool isMe_ = false;
};

}  // namespace oska
