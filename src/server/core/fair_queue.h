#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dravelin::server {

/// Slow work of many owners on a few threads, one job at a time each, by turns: the job that runs
/// next is that of the owner whose last turn lies furthest back, the earliest among equals; but
/// of the owners who have had none of late, the latest to come goes first. So however many owners
/// keep it busy, a newcomer waits for no more than the jobs under way, even behind a flood from
/// many new owners at once, and owners who keep asking take turns in a round. An owner who asks
/// for more than its share, or who is turned away from a full queue, counts as having had a turn
/// then, so that a flood goes behind one who asks once.
template <class Job>
class FairQueue {
public:
    using OwnerOf = std::function<const std::string&(const Job&)>;

    /// `capacity` counts the waiting jobs, and `jobsOfOwner` those of one owner.
    FairQueue(std::size_t capacity, int jobsOfOwner, int threads, OwnerOf ownerOf,
              std::function<void(Job&)> work)
        : capacity_(capacity),
          jobsOfOwner_(jobsOfOwner),
          ownerOf_(std::move(ownerOf)),
          work_(std::move(work)) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
    }
    ~FairQueue() { Finish(); }

    /// False when the owner of `job` has its share already, or the queue is finished, and `job`
    /// is then itself turned away. False too when the queue is full, and `job` is then the one
    /// turned away: the latest waiting job of the owner who would go last, if the owner of `job`
    /// would go before it, and `job` takes its place; else `job` itself.
    [[nodiscard]] bool Offer(Job& job) {
        const std::lock_guard lock(mutex_);
        const std::string owner = ownerOf_(job);
        if (finished_) return false;
        if (HeldBy(owner) >= jobsOfOwner_) {
            NoteTurn(owner);
            return false;
        }
        if (waiting_.size() >= capacity_) {
            const auto last = LatestOfTheLast();
            const std::string lastOwner = ownerOf_(*last);
            if (lastOwner == owner || !GoesBefore(owner, lastOwner)) {
                NoteTurn(owner);
                return false;
            }
            Hold(lastOwner, -1);
            NoteTurn(lastOwner);
            Hold(owner, +1);
            std::swap(*last, job);
            std::rotate(last, last + 1, waiting_.end());
            return false;
        }
        Hold(owner, +1);
        waiting_.push_back(std::move(job));
        changed_.notify_one();
        return true;
    }

    /// Returns when the jobs under way are done. Those that wait go to `turnAway`, or without it
    /// are done first.
    void Finish(const std::function<void(Job&)>& turnAway = {}) {
        std::vector<Job> turnedAway;
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            if (turnAway) turnedAway = std::exchange(waiting_, {});
            changed_.notify_all();
        }
        for (Job& job : turnedAway) turnAway(job);
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    /// Owners whose last turn lies further back than those of so many others count as new, so that
    /// the turns kept stay few.
    static constexpr std::size_t kRememberedOwners = 4096;

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return finished_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            Job job = TakeNext();
            lock.unlock();
            work_(job);
            lock.lock();
        }
    }

    Job TakeNext() {
        auto next = waiting_.end();
        for (const auto first : FirstOfEachOwner()) {
            if (next == waiting_.end() || GoesBefore(ownerOf_(*first), ownerOf_(*next))) {
                next = first;
            }
        }
        Job job = std::move(*next);
        waiting_.erase(next);
        Hold(ownerOf_(job), -1);
        NoteTurn(ownerOf_(job));
        return job;
    }

    void NoteTurn(const std::string& owner) {
        lastTurns_[owner] = ++turn_;
        if (lastTurns_.size() >= 2 * kRememberedOwners) ForgetTheEarliest();
    }

    /// Keeps the owners of the latest turns.
    void ForgetTheEarliest() {
        std::vector<std::uint64_t> turns;
        for (const auto& [owner, turn] : lastTurns_) turns.push_back(turn);
        const auto kept = turns.end() - kRememberedOwners;
        std::ranges::nth_element(turns, kept);
        std::erase_if(lastTurns_, [&](const auto& entry) { return entry.second < *kept; });
    }

    /// Whether the first waiting job of `later`, an owner who came after `earlier`, goes before
    /// that of `earlier`.
    bool GoesBefore(const std::string& later, const std::string& earlier) const {
        const std::uint64_t turn = LastTurnOf(later);
        return turn < LastTurnOf(earlier) || turn == 0;
    }

    /// Of each owner who has jobs waiting, the first, in the order in which they came.
    std::vector<typename std::vector<Job>::iterator> FirstOfEachOwner() {
        std::vector<typename std::vector<Job>::iterator> firsts;
        std::set<std::string> owners;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (owners.insert(ownerOf_(*it)).second) firsts.push_back(it);
        }
        return firsts;
    }

    /// The latest waiting job of the owner who would go last.
    auto LatestOfTheLast() {
        auto last = waiting_.end();
        for (const auto first : FirstOfEachOwner()) {
            if (last == waiting_.end() || !GoesBefore(ownerOf_(*first), ownerOf_(*last))) {
                last = first;
            }
        }
        const std::string owner = ownerOf_(*last);
        for (auto it = waiting_.end(); it != last;) {
            if (ownerOf_(*--it) == owner) return it;
        }
        return last;
    }

    /// 0 for an owner who has had no turn of late.
    std::uint64_t LastTurnOf(const std::string& owner) const {
        const auto found = lastTurns_.find(owner);
        return found == lastTurns_.end() ? 0 : found->second;
    }

    int HeldBy(const std::string& owner) const {
        const auto found = held_.find(owner);
        return found == held_.end() ? 0 : found->second;
    }

    void Hold(const std::string& owner, int change) {
        if ((held_[owner] += change) == 0) held_.erase(owner);
    }

    std::size_t capacity_;
    int jobsOfOwner_;
    OwnerOf ownerOf_;
    std::function<void(Job&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    std::map<std::string, int> held_;
    std::map<std::string, std::uint64_t> lastTurns_;
    std::uint64_t turn_ = 0;
    bool finished_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
