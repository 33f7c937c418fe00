/*
 * Keeps each delayed call and task as a list entry with an owner, a ticket and a due time. RunDue
 * serves the calls and then the tasks whose time has come, while RunEndOfFrame resumes those that
 * wait for the end of the frame. Cancelling only ends the ticket: the entry stays in its list
 * until Sweep, so entries may end while a pass walks over them.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

namespace dravelin {
namespace {

// So that a wait of a whole number of frames is not a frame late through rounding.
constexpr double kRoundingSeconds = 1e-5;

template <class Entries>
void CancelAllOf(const Entries& entries, const Owner& owner) {
    const Life life = owner.GetLife();
    for (const auto& entry : entries) {
        if (entry.owner == life) entry.ticket.Cancel();
    }
}

}  // namespace

void Scheduler::Entry::WaitFor(float seconds, TimeBase timeBase) {
    base = timeBase;
    due = Time::Now(base) + seconds;
    // Even a wait of 0 seconds is not due in the frame that began it, so RunDue passes over
    // entries added while it runs.
    earliestFrame = Time::Frame() + 1;
}

bool Scheduler::Entry::IsDue() const {
    return IsLive() && Time::Frame() >= earliestFrame && Time::Now(base) + kRoundingSeconds >= due;
}

Ticket Scheduler::AddCall(const Owner& owner, float seconds, std::optional<float> interval,
                          TimeBase base, std::function<void()> call) {
    Call& added = calls_.emplace_back(Call{{owner.GetLife()}, std::move(call), interval});
    added.WaitFor(seconds, base);
    return added.ticket;
}

Ticket Scheduler::AddTask(const Owner& owner, Task task) {
    RunningTask& added = tasks_.emplace_back(RunningTask{{owner.GetLife()}, std::move(task)});
    Resume(added);
    return added.ticket;
}

void Scheduler::CancelCallsOf(const Owner& owner) { CancelAllOf(calls_, owner); }

void Scheduler::StopTasksOf(const Owner& owner) { CancelAllOf(tasks_, owner); }

void Scheduler::Run(Call& call) {
    if (call.interval) {
        // Counts from the planned time, so that small delays do not add up, but never from before
        // now, so that a stall is not made up turn by turn. With an interval of 1 and a due time
        // of 5, a run at 5.2 sets 6, and a run at 8 sets 8.
        call.due = std::max(call.due + *call.interval, Time::Now(call.base));
    } else {
        call.ticket.Cancel();
    }
    call.call();
}

void Scheduler::Resume(RunningTask& running) {
    const Wait* wait = running.task.Resume([&running] { return running.IsLive(); });
    // Null means that the task has finished or may not go on.
    if (!wait) return running.ticket.Cancel();
    running.waitsForEndOfFrame = wait->kind == Wait::Kind::EndOfFrame;
    running.WaitFor(wait->seconds, wait->base);
}

void Scheduler::RunDue() {
    for (Call& call : calls_) {
        if (call.IsDue()) Run(call);
    }
    for (RunningTask& running : tasks_) {
        if (!running.waitsForEndOfFrame && running.IsDue()) Resume(running);
    }
}

void Scheduler::RunEndOfFrame() {
    // Tasks begun during this pass wait for the next one.
    auto running = tasks_.begin();
    for (std::size_t left = tasks_.size(); left > 0; --left, ++running) {
        if (running->waitsForEndOfFrame && running->IsLive()) Resume(*running);
    }
}

void Scheduler::Sweep() {
    const auto hasEnded = [](const Entry& entry) {
        // Makes the next line treat an entry whose owner has ended like a cancelled one.
        if (!entry.owner) entry.ticket.Cancel();
        return !entry.ticket.IsPending();
    };
    calls_.remove_if(hasEnded);
    tasks_.remove_if(hasEnded);
}

}  // namespace dravelin
