#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dravelin::server {

/// Slow work of many owners on a few threads, one job at a time each, by turns at two levels: the
/// owners are grouped into blocks, and the job that runs next is of the block whose last turn lies
/// furthest back, and within it of the owner whose last turn lies furthest back; a block or an
/// owner that has had none of late goes first, and the earliest to come among equals. So a flood
/// from one block, however many owners it has, takes one turn in each round of the blocks that
/// wait, and a newcomer from another block waits for no more than the jobs under way and one job
/// of each other block whose last turn lies further back than that of its own. An owner who asks
/// for more than its share, or who is turned away from a full queue, counts as having had a turn
/// then, as does its block, so that a flood goes behind one who asks once.
template <class Job>
class FairQueue {
public:
    using OwnerOf = std::function<const std::string&(const Job&)>;
    /// The block of an owner; without it, each owner is a block of its own.
    using BlockOf = std::function<std::string(const std::string& owner)>;

    /// `capacity` counts the waiting jobs, and `jobsOfOwner` those of one owner.
    FairQueue(std::size_t capacity, int jobsOfOwner, int threads, OwnerOf ownerOf,
              std::function<void(Job&)> work, BlockOf blockOf = {})
        : capacity_(capacity),
          jobsOfOwner_(jobsOfOwner),
          ownerOf_(std::move(ownerOf)),
          blockOf_(std::move(blockOf)),
          work_(std::move(work)) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
    }
    ~FairQueue() { Finish(); }

    /// False when the owner of `job` has its share already, or the queue is finished, and `job`
    /// is then itself turned away. False too when the queue is full, and `job` is then the one
    /// turned away: the latest waiting job of the owner who would go last, of the block that would
    /// go last, if `job` would go before it, and `job` takes its place; else `job` itself.
    [[nodiscard]] bool Offer(Job& job) {
        Waiting newcomer{.owner = ownerOf_(job)};
        newcomer.block = blockOf_ ? blockOf_(newcomer.owner) : newcomer.owner;
        const std::lock_guard lock(mutex_);
        if (finished_) return false;
        newcomer.arrival = arrivals_ + 1;
        if (HeldBy(newcomer.owner) >= jobsOfOwner_) {
            NoteTurn(newcomer);
            return false;
        }
        if (waiting_.size() >= capacity_) {
            const auto last = LatestOfTheLast();
            if (last->owner == newcomer.owner || !GoesBefore(newcomer, *last)) {
                NoteTurn(newcomer);
                return false;
            }
            Hold(last->owner, -1);
            NoteTurn(*last);
            Waiting turnedAway = std::move(*last);
            waiting_.erase(last);
            std::swap(turnedAway.job, job);
            Add(std::move(newcomer), std::move(turnedAway.job));
            return false;
        }
        Add(std::move(newcomer), std::move(job));
        changed_.notify_one();
        return true;
    }

    /// Returns when the jobs under way are done. Those that wait go to `turnAway`, or without it
    /// are done first.
    void Finish(const std::function<void(Job&)>& turnAway = {}) {
        std::vector<Waiting> turnedAway;
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            if (turnAway) turnedAway = std::exchange(waiting_, {});
            changed_.notify_all();
        }
        for (Waiting& waiting : turnedAway) turnAway(waiting.job);
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    /// Owners and blocks whose last turn lies further back than those of so many others count as
    /// new, so that the turns kept stay few.
    static constexpr std::size_t kRemembered = 4096;

    struct Waiting {
        std::string owner, block;
        /// The count of jobs offered when it came.
        std::uint64_t arrival = 0;
        Job job{};
    };
    /// When a job would go: by the last turn of its block, when the block's first waiting job
    /// came, the last turn of its owner and when the job came; the least first. A last turn of 0
    /// is none of late.
    using Order = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>;
    struct Place {
        typename std::vector<Waiting>::iterator job;
        Order order;
    };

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

    void Add(Waiting waiting, Job job) {
        arrivals_ = waiting.arrival;
        waiting.job = std::move(job);
        Hold(waiting.owner, +1);
        waiting_.push_back(std::move(waiting));
    }

    Job TakeNext() {
        const std::vector<Place> firsts = FirstOfEachOwner();
        const auto next = std::ranges::min_element(firsts, {}, &Place::order)->job;
        Waiting taken = std::move(*next);
        waiting_.erase(next);
        Hold(taken.owner, -1);
        NoteTurn(taken);
        return std::move(taken.job);
    }

    void NoteTurn(const Waiting& of) {
        ++turn_;
        Note(ownerTurns_, of.owner);
        Note(blockTurns_, of.block);
    }

    void Note(std::unordered_map<std::string, std::uint64_t>& turns, const std::string& of) {
        turns[of] = turn_;
        if (turns.size() >= 2 * kRemembered) ForgetTheEarliest(turns);
    }

    /// Keeps those of the latest turns.
    static void ForgetTheEarliest(std::unordered_map<std::string, std::uint64_t>& lastTurns) {
        std::vector<std::uint64_t> turns;
        for (const auto& [owner, turn] : lastTurns) turns.push_back(turn);
        const auto kept = turns.end() - kRemembered;
        std::ranges::nth_element(turns, kept);
        std::erase_if(lastTurns, [&](const auto& entry) { return entry.second < *kept; });
    }

    /// Of each owner who has jobs waiting, the first and when it would go; not empty.
    std::vector<Place> FirstOfEachOwner() {
        std::vector<Place> firsts;
        firsts.reserve(waiting_.size());
        std::unordered_set<std::string_view> owners;
        std::unordered_map<std::string_view, std::pair<std::uint64_t, std::uint64_t>> blocks;
        for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
            if (jobsOfOwner_ != 1 && !owners.insert(it->owner).second) continue;
            const auto [block, isNew] = blocks.try_emplace(it->block);
            if (isNew) block->second = {LastTurn(blockTurns_, it->block), it->arrival};
            const auto [blockTurn, blockArrival] = block->second;
            firsts.push_back(
                {it, {blockTurn, blockArrival, LastTurn(ownerTurns_, it->owner), it->arrival}});
        }
        return firsts;
    }

    /// How many wait of the block and of the owner of `of`, and when the first of each would go,
    /// by which the one that would go last is found: the more waiting, the later the last of them
    /// goes.
    struct Crowd {
        std::size_t ofBlock = 0;
        std::uint64_t blockTurn = 0, blockArrival = 0;
        std::size_t ofOwner = 0;
        std::uint64_t ownerTurn = 0, ownerArrival = 0;
    };

    Crowd CrowdOf(const Waiting& of) const {
        Crowd crowd{.blockTurn = LastTurn(blockTurns_, of.block),
                    .blockArrival = of.arrival,
                    .ownerTurn = LastTurn(ownerTurns_, of.owner),
                    .ownerArrival = of.arrival};
        for (const Waiting& waiting : waiting_) {
            if (waiting.block != of.block) continue;
            crowd.blockArrival = std::min(crowd.blockArrival, waiting.arrival);
            ++crowd.ofBlock;
            if (waiting.owner != of.owner) continue;
            crowd.ownerArrival = std::min(crowd.ownerArrival, waiting.arrival);
            ++crowd.ofOwner;
        }
        return crowd;
    }

    /// Whether `newcomer`, once in, would go before the last job of `waiting`'s owner.
    bool GoesBefore(const Waiting& newcomer, const Waiting& waiting) const {
        Crowd own = CrowdOf(newcomer);
        const Crowd other = CrowdOf(waiting);
        ++own.ofBlock;
        ++own.ofOwner;
        if (newcomer.block != waiting.block) {
            return std::tie(own.ofBlock, own.blockTurn, own.blockArrival) <
                   std::tie(other.ofBlock, other.blockTurn, other.blockArrival);
        }
        return std::tie(own.ofOwner, own.ownerTurn, own.ownerArrival) <
               std::tie(other.ofOwner, other.ownerTurn, other.ownerArrival);
    }

    /// The latest waiting job of the owner who would go last, of the block that would go last.
    auto LatestOfTheLast() {
        std::unordered_map<std::string_view, Crowd> crowds;
        for (const Waiting& waiting : waiting_) {
            auto [crowd, isNew] = crowds.try_emplace(waiting.block);
            if (isNew) {
                crowd->second = {.blockTurn = LastTurn(blockTurns_, waiting.block),
                                 .blockArrival = waiting.arrival};
            }
            ++crowd->second.ofBlock;
        }
        const auto lastBlock =
            std::ranges::max_element(crowds, {}, [](const auto& entry) {
                const Crowd& crowd = entry.second;
                return std::tie(crowd.ofBlock, crowd.blockTurn, crowd.blockArrival);
            })->first;
        std::unordered_map<std::string_view, Crowd> owners;
        for (const Waiting& waiting : waiting_) {
            if (waiting.block != lastBlock) continue;
            auto [crowd, isNew] = owners.try_emplace(waiting.owner);
            if (isNew) {
                crowd->second = {.ownerTurn = LastTurn(ownerTurns_, waiting.owner),
                                 .ownerArrival = waiting.arrival};
            }
            ++crowd->second.ofOwner;
        }
        const auto lastOwner =
            std::ranges::max_element(owners, {}, [](const auto& entry) {
                const Crowd& crowd = entry.second;
                return std::tie(crowd.ofOwner, crowd.ownerTurn, crowd.ownerArrival);
            })->first;
        for (auto it = waiting_.end(); it != waiting_.begin();) {
            if ((--it)->owner == lastOwner) return it;
        }
        return waiting_.end();
    }

    /// 0 for one that has had no turn of late.
    static std::uint64_t LastTurn(const std::unordered_map<std::string, std::uint64_t>& turns,
                                  const std::string& of) {
        const auto found = turns.find(of);
        return found == turns.end() ? 0 : found->second;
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
    BlockOf blockOf_;
    std::function<void(Job&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// In the order in which they came.
    std::vector<Waiting> waiting_;
    std::unordered_map<std::string, int> held_;
    std::unordered_map<std::string, std::uint64_t> ownerTurns_, blockTurns_;
    std::uint64_t turn_ = 0, arrivals_ = 0;
    bool finished_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
