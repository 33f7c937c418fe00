/*
 * Passes an owner's delayed calls and tasks on to the scheduler, which files them under that
 * owner's life.
 */
#include "platform/scene/owner.h"

#include "platform/scene/scheduler.h"

namespace dravelin {

Ticket Owner::After(float seconds, std::function<void()> call, TimeBase base) {
    return Engine::Get<Scheduler>().AddCall(*this, seconds, std::nullopt, base, std::move(call));
}

Ticket Owner::Every(float first, float interval, std::function<void()> call, TimeBase base) {
    return Engine::Get<Scheduler>().AddCall(*this, first, interval, base, std::move(call));
}

void Owner::CancelCalls() { Engine::Get<Scheduler>().CancelCallsOf(*this); }

Ticket Owner::Start(Task task) {
    // Set before the task's first stretch runs, so that a StopTasks from inside it already reaches
    // the scheduler.
    hasStartedTasks_ = true;
    return Engine::Get<Scheduler>().AddTask(*this, std::move(task));
}

void Owner::StopTasks() {
    if (hasStartedTasks_) Engine::Get<Scheduler>().StopTasksOf(*this);
}

}  // namespace dravelin
