#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/time.h"

namespace dravelin {

/// What a task waits for: `co_await` one of the three functions below, or another `Task`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
    TimeBase base = TimeBase::Scaled;
};

inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// After every late-frame hook and the layout of the canvas.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// At least until the next frame.
inline Wait Seconds(float seconds, TimeBase base = TimeBase::Scaled) {
    return {Wait::Kind::Seconds, seconds, base};
}

/// A procedure that is spread over frames. It does nothing until `Owner::Start` or another task's
/// `co_await` runs it.
///
/// Write a task as a member or free function that takes its arguments by value. A lambda's captures
/// and a reference's target may be gone by the time the task resumes.
class [[nodiscard]] Task {
public:
    struct promise_type;

    Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Task() {
        if (coroutine_) coroutine_.destroy();
    }

    /// Runs up to the next wait and answers it; null when the task has ended.
    /// Nothing more runs once `mayGoOn` answers false.
    const Wait* Resume(const std::function<bool()>& mayGoOn);

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine = {}) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct Task::promise_type {
    promise_type() {}

    Wait wait;
    Task inner;

    Task get_return_object() {
        return Task(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Task next) {
        inner = std::move(next);
        return {};
    }
};

}  // namespace dravelin
