/*
 * Delivers answers in the order of their places. `Reserve` stores an entry without an answer,
 * `Fill` adds it, and `Deliver` walks the entries from the oldest, stopping at any from the
 * current frame.
 */
#include "platform/services/answer_queue.h"

#include <set>

namespace dravelin {

AnswerQueue::AnswerQueue() {
    Engine::On(Phase::Answers).Subscribe(*this, [this] { Deliver(); });
}

AnswerQueue::Place AnswerQueue::Reserve(const Owner& owner, std::string lane) {
    entries_[next_] = {owner.GetLife(), std::move(lane), Time::Frame(),
                       std::chrono::steady_clock::now()};
    return next_++;
}

void AnswerQueue::Fill(Place place, std::function<void()> answer) {
    const auto entry = entries_.find(place);
    if (entry != entries_.end()) entry->second.answer = std::move(answer);
}

void AnswerQueue::Deliver() {
    const auto now = std::chrono::steady_clock::now();
    std::set<std::string> stalledLanes;
    for (auto at = entries_.begin(); at != entries_.end() && at->second.frame < Time::Frame();) {
        Entry& entry = at->second;
        if (!entry.owner) {
            at = entries_.erase(at);
        } else if (stalledLanes.contains(entry.lane)) {
            ++at;
        } else if (entry.answer) {
            // The entry goes before the call, as the answer may reserve new places. Those carry
            // the current frame, so the loop stops at them.
            const auto answer = std::move(entry.answer);
            at = entries_.erase(at);
            answer();
        } else if (now - entry.reserved < patience) {
            // Still within its patience, this request holds back everything behind it.
            return;
        } else {
            if (!entry.lane.empty()) stalledLanes.insert(entry.lane);
            ++at;
        }
    }
}

}  // namespace dravelin
