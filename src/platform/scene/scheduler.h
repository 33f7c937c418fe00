#pragma once

#include <functional>
#include <list>
#include <optional>

#include "platform/scene/engine.h"

namespace dravelin {

/// Holds the delayed calls and tasks of all owners, and runs them in the order in which they were
/// begun. The game reaches it through `Owner`.
class Scheduler : public Service {
public:
    Ticket AddCall(const Owner& owner, float seconds, std::optional<float> interval, TimeBase base,
                   std::function<void()> call);
    Ticket AddTask(const Owner& owner, Task task);
    void CancelCallsOf(const Owner& owner);
    void StopTasksOf(const Owner& owner);

    void RunDue();
    void RunEndOfFrame();
    /// Frees what has ended. Must come before the owners' memory is freed.
    void Sweep();

private:
    struct Entry {
        bool IsLive() const { return owner && ticket.IsPending(); }
        void WaitFor(float seconds, TimeBase timeBase);
        bool IsDue() const;

        Life owner;
        Ticket ticket = Ticket::Issue();
        TimeBase base = TimeBase::Scaled;
        double due = 0;
        std::int64_t earliestFrame = 0;
    };
    struct Call : Entry {
        std::function<void()> call;
        std::optional<float> interval;
    };
    struct RunningTask : Entry {
        Task task;
        bool waitsForEndOfFrame = false;
    };

    static void Run(Call& call);
    static void Resume(RunningTask& running);

    // Lists, because whatever runs may add to them.
    std::list<Call> calls_;
    std::list<RunningTask> tasks_;
};

}  // namespace dravelin
