// A sequence that waits and resumes over several frames, written from top to bottom:
//
//   Routine Knock() {
//     Play("knock");
//     co_await Seconds(0.5f);
//     co_await OpenDoor();  // another routine, run as a part of this one
//   }
//
// Calling such a function does nothing yet: the routine runs once it is awaited, or handed to
// Component::StartRoutine. Take parameters by value, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/motion/clock.h"

namespace oska {

// What a started routine, with all those nested in it, is waiting for.
struct Wait {
  std::coroutine_handle<> innermost;
  double time = 0;
  std::function<bool()> condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ResumeCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle ended) const noexcept {
      return ended.promise().caller;
    }
  };

  struct promise_type {
    Wait* wait = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool IsDone() const { return !handle_ || handle_.done(); }

  // Makes this the outermost routine of `wait`.
  void Attach(Wait& wait) {
    handle_.promise().wait = &wait;
    wait.innermost = handle_;
  }

  bool await_ready() const noexcept { return false; }
  Handle await_suspend(Handle caller) noexcept {
    handle_.promise().wait = caller.promise().wait;
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Resumes in the first later frame in which that much time has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  void await_suspend(Routine::Handle waiting) const {
    *waiting.promise().wait = {waiting, Clock::Now() + seconds_, {}};
  }

 private:
  float seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Tests its condition at once, and then once a frame.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}

  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Handle waiting) {
    *waiting.promise().wait = {waiting, 0, std::move(condition_)};
  }
  void await_resume() const noexcept {}

 private:
  std::function<bool()> condition_;
};

}  // namespace oska
