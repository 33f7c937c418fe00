#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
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
            if (lastOwner == owner || !GoesBefore(LastTurnOf(owner), LastTurnOf(lastOwner))) {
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
        const auto firsts = FirstOfEachOwner();
        auto next = firsts.front();
        for (const Place& first : firsts) {
            if (GoesBefore(first.turn, next.turn)) next = first;
        }
        Job job = std::move(*next.job);
        waiting_.erase(next.job);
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

    /// Whether the first waiting job of an owner with the last turn `later`, who came after one
    /// with `earlier`, goes before that one's.
    static bool GoesBefore(std::uint64_t later, std::uint64_t earlier) {
        return later < earlier || later == 0;
    }

    struct Place {
        typename std::vector<Job>::iterator job;
        std::uint64_t turn;
    };

    /// Of each owner who has jobs waiting, the first and the owner's last turn, in the order in
    /// which they came; not empty.
    std::vector<Place> FirstOfEachOwner() {
        std::vector<Place> firsts;
        firsts.reserve(waiting_.size());
        std::unordered_set<std::string_view> owners;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            const std::string& owner = ownerOf_(*it);
            if (jobsOfOwner_ == 1 || owners.insert(owner).second) {
                firsts.push_back({it, LastTurnOf(owner)});
            }
        }
        return firsts;
    }

    /// The latest waiting job of the owner who would go last.
    auto LatestOfTheLast() {
        const auto firsts = FirstOfEachOwner();
        auto last = firsts.front();
        for (const Place& first : firsts) {
            if (!GoesBefore(first.turn, last.turn)) last = first;
        }
        const std::string& owner = ownerOf_(*last.job);
        for (auto it = waiting_.end(); it != last.job;) {
            if (ownerOf_(*--it) == owner) return it;
        }
        return last.job;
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
    std::unordered_map<std::string, int> held_;
    std::unordered_map<std::string, std::uint64_t> lastTurns_;
    std::uint64_t turn_ = 0;
    bool finished_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
