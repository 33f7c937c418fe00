#pragma once

#include <functional>
#include <memory>

#include "platform/scene/lifetime.h"
#include "platform/scene/task.h"
#include "platform/scene/time.h"

namespace dravelin {

/// Whatever happens later belongs to an owner and silently ends with it: subscriptions, delayed
/// and repeating calls, tasks, tweens and answers. Nodes and components are owners; any other
/// class may derive from this one or hold one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { EndLife(); }

    Life GetLife() const { return Life(alive_); }
    bool IsAlive() const { return *alive_; }

    /// Wraps a callback so that calling it does nothing once this owner has ended.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [life = GetLife(), callback = std::move(callback)](auto&&... args) mutable {
            if (life) callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Calls once, on a later frame even when `seconds` is 0.
    Ticket After(float seconds, std::function<void()> call, TimeBase base = TimeBase::Scaled);
    /// Calls after `first` seconds and from then on every `interval`, at most once a frame.
    Ticket Every(float first, float interval, std::function<void()> call,
                 TimeBase base = TimeBase::Scaled);
    /// Ends every delayed and repeating call of this owner.
    void CancelCalls();

    /// Runs the task up to its first wait at once, and the rest on later frames.
    Ticket Start(Task task);
    void StopTasks();

protected:
    void EndLife() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool hasStartedTasks_ = false;
};

}  // namespace dravelin
