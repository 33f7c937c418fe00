/*
 * Resumes a chain of nested coroutines from the innermost outwards, and hands the wait that stops
 * it up to the caller.
 */
#include "platform/scene/task.h"

namespace dravelin {

const Wait* Task::Resume(const std::function<bool()>& mayGoOn) {
    promise_type& promise = coroutine_.promise();
    while (true) {
        if (promise.inner.coroutine_) {
            if (const Wait* wait = promise.inner.Resume(mayGoOn)) return wait;
            promise.inner = Task();
        }
        // Asked again here, because the inner task may have just ended the right to go on.
        if (!mayGoOn()) return nullptr;
        coroutine_.resume();
        if (coroutine_.done()) return nullptr;
        if (!promise.inner.coroutine_) return &promise.wait;
    }
}

}  // namespace dravelin
