#include "platform/routines/scheduler.h"

namespace oska {

std::weak_ptr<const void> Scheduler::Start(const void* owner, std::string_view name,
                                           Routine routine) {
  const auto task = tasks_.emplace_back(std::make_shared<Task>());
  task->owner = owner;
  task->name = name;
  task->routine = std::move(routine);
  task->routine.Attach(task->wait);
  Resume(*task);
  return task;
}

void Scheduler::Stop(const void* owner, std::string_view name) {
  for (const auto& task : tasks_) {
    if (task->owner == owner && task->name == name) End(*task);
  }
}

void Scheduler::StopAll(const void* owner) {
  for (const auto& task : tasks_) {
    if (task->owner == owner) End(*task);
  }
}

void Scheduler::ResumeDue() {
  // Routines started on the way are added behind `count`, and have had this frame's turn.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.isStopped || task.lastFrame == frame_) continue;
    const Wait& wait = task.wait;
    if (wait.condition ? wait.condition() : Clock::HasReached(wait.time)) Resume(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return task->isStopped; });
}

void Scheduler::Resume(Task& task) const {
  task.lastFrame = frame_;
  task.isRunning = true;
  try {
    task.wait.innermost.resume();
  } catch (...) {
    // The error ends the game. Unwind the routine's locals now, while the objects that they give
    // back to, such as the input lock's controller, are all still there.
    task.isRunning = false;
    End(task);
    throw;
  }
  task.isRunning = false;
  if (task.isStopped || task.routine.IsDone()) End(task);
}

void Scheduler::End(Task& task) {
  task.isStopped = true;
  if (!task.isRunning) task.routine = {};
}

}  // namespace oska
