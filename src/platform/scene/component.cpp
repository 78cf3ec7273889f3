/*
 * Ties routines to the component that starts them: the scheduler files them under `this` as owner,
 * so the destructor can stop them all.
 */
#include "platform/scene/component.h"

#include "platform/engine.h"

namespace oska {

Component::~Component() { StopAllRoutines(); }

void Component::StartRoutine(std::string_view name, Routine routine) {
  hasRoutines_ = true;
  Engine::Current().scheduler().Start(this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  Engine::Current().scheduler().Stop(this, name);
}

void Component::StopAllRoutines() {
  if (hasRoutines_) Engine::Current().scheduler().StopAll(this);
}

Until Component::RunRoutine(Routine routine) {
  hasRoutines_ = true;
  const auto task = Engine::Current().scheduler().Start(this, {}, std::move(routine));
  // The pointer expires when the scheduler drops the task, so a stopped routine also releases its
  // waiter.
  return Until([task] { return task.expired(); });
}

}  // namespace oska
