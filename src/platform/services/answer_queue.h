#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/scene/engine.h"

namespace dravelin {

/// Hands the answers of outside services to the game: in `Phase::Answers` of a later frame than
/// the request, only while their owner lives, and in the order of the requests.
///
/// One stalled request must not silence all others, so it may be overtaken once it has been out for
/// longer than the patience. Requests that share a *lane* never overtake each other.
class AnswerQueue : public Service {
public:
    using Place = std::uint64_t;

    AnswerQueue();

    /// Takes a place in the order when a request is made. An empty lane is no lane.
    Place Reserve(const Owner& owner, std::string lane = {});
    /// Every place must be filled in the end, with a failure if need be. Main thread only.
    void Fill(Place place, std::function<void()> answer);

    /// For an answer that is known at once.
    void Post(const Owner& owner, std::function<void()> answer, std::string lane = {}) {
        Fill(Reserve(owner, std::move(lane)), std::move(answer));
    }

    /// No request waits for its answer.
    bool IsIdle() const { return entries_.empty(); }

    /// Real time, as that is what a network takes however fast frames run.
    std::chrono::milliseconds patience{500};

private:
    struct Entry {
        Life owner;
        std::string lane;
        std::int64_t frame = 0;
        std::chrono::steady_clock::time_point reserved;
        std::function<void()> answer;
    };

    void Deliver();

    std::map<Place, Entry> entries_;
    Place next_ = 0;
};

}  // namespace dravelin
