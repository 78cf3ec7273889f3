// Keeps the started routines and resumes them, in the order in which they were started.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routines/routine.h"

namespace oska {

class Scheduler {
 public:
  // Runs the routine up to its first wait. The result expires once the routine has ended.
  std::weak_ptr<const void> Start(const void* owner, std::string_view name, Routine routine);

  // Stopping unwinds a routine's locals. One that is running just now ends at its next wait.
  void Stop(const void* owner, std::string_view name);
  void StopAll(const void* owner);

  void BeginFrame() { ++frame_; }
  void ResumeDue();

 private:
  struct Task {
    const void* owner = nullptr;
    std::string name;
    Routine routine;
    Wait wait;
    std::uint64_t lastFrame = 0;
    bool isRunning = false;
    bool isStopped = false;
  };

  void Resume(Task& task) const;
  static void End(Task& task);

  std::vector<std::shared_ptr<Task>> tasks_;
  std::uint64_t frame_ = 0;
};

}  // namespace oska
