#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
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
///
/// A block may have a standing, which its owners earn by what proves them honest: a block of
/// standing n takes n turns in each round, as if its last turn were its n-th latest, and is the one
/// turned away from a full queue only once it holds n times as many places as another. So a block
/// where many proven players ask at once is neither the one held up by a flood from many blocks
/// nor the one turned away for it; a block that has proved nothing stands at 1.
template <class Job>
class FairQueue {
public:
    using OwnerOf = std::function<const std::string&(const Job&)>;
    /// The block of an owner; without it, each owner is a block of its own.
    using BlockOf = std::function<std::string(const std::string& owner)>;

    /// The most that a block may stand at.
    static constexpr int kMostStanding = 16;

    /// `capacity` counts the waiting jobs, and `jobsOfOwner` those of one owner. Each of the
    /// threads calls `startThread` first, as to set its priority.
    FairQueue(std::size_t capacity, int jobsOfOwner, int threads, OwnerOf ownerOf,
              std::function<void(Job&)> work, BlockOf blockOf = {},
              std::function<void()> startThread = {})
        : capacity_(capacity),
          jobsOfOwner_(jobsOfOwner),
          ownerOf_(std::move(ownerOf)),
          blockOf_(std::move(blockOf)),
          work_(std::move(work)) {
        for (int i = 0; i < threads; ++i) {
            threads_.emplace_back([this, startThread] {
                if (startThread) startThread();
                Run();
            });
        }
    }
    ~FairQueue() { Finish(); }

    /// False when the owner of `job` has its share already, or the queue is finished, and `job`
    /// is then itself turned away. False too when the queue is full, and `job` is then the one
    /// turned away: the latest waiting job of the owner who would go last, of the block that would
    /// go last, if `job` would go before it, and `job` takes its place; else `job` itself.
    /// `standing` is that of the block of `job` now, from 1 to `kMostStanding`, and holds for the
    /// block from now on.
    [[nodiscard]] bool Offer(Job& job, int standing = 1) {
        Waiting newcomer{.owner = ownerOf_(job)};
        newcomer.block = blockOf_ ? blockOf_(newcomer.owner) : newcomer.owner;
        newcomer.standing = std::clamp(standing, 1, kMostStanding);
        const std::lock_guard lock(mutex_);
        if (finished_) return false;
        newcomer.arrival = ++arrivals_;
        if (HeldBy(newcomer.owner) >= jobsOfOwner_) {
            NoteTurn(newcomer.block, newcomer.owner);
            return false;
        }
        if (waiting_.size() >= capacity_) {
            const auto last = LatestOfTheLast();
            if (last->owner == newcomer.owner || !GoesBefore(newcomer, *last)) {
                NoteTurn(newcomer.block, newcomer.owner);
                return false;
            }
            Waiting turnedAway = Remove(last);
            NoteTurn(turnedAway.block, turnedAway.owner);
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
        std::list<Waiting> turnedAway;
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            if (turnAway) {
                turnedAway = std::exchange(waiting_, {});
                blocks_.clear();
                blockOrder_.clear();
                blockCrowding_.clear();
            }
            changed_.notify_all();
        }
        for (Waiting& waiting : turnedAway) turnAway(waiting.job);
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    /// Owners and blocks whose last turn lies further back than those of so many others count as
    /// new, so that the turns kept stay few; those that wait are kept all the same.
    static constexpr std::size_t kRemembered = 4096;
    /// A multiple of each standing, by which the places of a block are weighed exactly.
    static constexpr std::size_t kWhole = 720720;

    struct Waiting {
        std::string owner, block;
        int standing = 1;
        /// The count of jobs offered when it came.
        std::uint64_t arrival = 0;
        Job job{};
    };
    using Place = typename std::list<Waiting>::iterator;

    /// By the last turn and when the first waiting job came, the next first; and by how many wait,
    /// the last turn and when the first came, the one that would go last last.
    using Order = std::tuple<std::uint64_t, std::uint64_t, std::string>;
    using Crowding = std::tuple<std::size_t, std::uint64_t, std::uint64_t, std::string>;

    struct Owner {
        /// In the order in which they came.
        std::deque<Place> jobs;
        std::uint64_t turn = 0;
    };
    struct Block {
        std::map<std::string, Owner> owners;
        std::set<Order> order;
        std::set<Crowding> crowding;
        /// When the first waiting job of each owner came.
        std::set<std::uint64_t> fronts;
        std::size_t count = 0;
        int standing = 1;
        /// The turn by which it goes: its latest but `standing - 1`.
        std::uint64_t turn = 0;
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

    Job TakeNext() {
        const Block& block = blocks_.at(std::get<2>(*blockOrder_.begin()));
        const Owner& owner = block.owners.at(std::get<2>(*block.order.begin()));
        Waiting taken = Remove(owner.jobs.front());
        NoteTurn(taken.block, taken.owner);
        return std::move(taken.job);
    }

    void Add(Waiting waiting, Job job) {
        waiting.job = std::move(job);
        const Place place = waiting_.insert(waiting_.end(), std::move(waiting));
        const auto block = blocks_.try_emplace(place->block).first;
        Change(block, place->owner, [&](Block& adding, Owner& owner) {
            adding.standing = place->standing;
            adding.turn = TurnOf(place->block, adding.standing);
            owner.jobs.push_back(place);
        });
        ++held_[place->owner];
    }

    Waiting Remove(Place place) {
        Change(blocks_.find(place->block), place->owner,
               [&](Block&, Owner& owner) { std::erase(owner.jobs, place); });
        if (--held_[place->owner] == 0) held_.erase(place->owner);
        Waiting removed = std::move(*place);
        waiting_.erase(place);
        return removed;
    }

    void NoteTurn(const std::string& block, const std::string& owner) {
        ++turn_;
        Note(ownerTurns_, owner);
        std::vector<std::uint64_t>& turns = blockTurns_[block];
        turns.insert(turns.begin(), turn_);
        if (turns.size() > kMostStanding) turns.pop_back();
        if (blockTurns_.size() >= 2 * kRemembered) ForgetTheEarliest(blockTurns_);
        const auto waiting = blocks_.find(block);
        if (waiting == blocks_.end()) return;
        Change(waiting, owner, [&](Block& changed, Owner& noted) {
            changed.turn = TurnOf(block, changed.standing);
            noted.turn = turn_;
        });
    }

    /// Keeps the block and its owner in the orders while `change` changes them; the owner is
    /// known from now on, and each is let go of once it has nothing waiting.
    void Change(typename std::map<std::string, Block>::iterator block, const std::string& owner,
                const auto& change) {
        Block& changed = block->second;
        if (changed.count > 0) {
            blockOrder_.erase(OrderOf(block->first, changed));
            blockCrowding_.erase(CrowdingOf(block->first, changed));
        }
        const auto [known, isNew] = changed.owners.try_emplace(owner);
        Owner& changedOwner = known->second;
        if (isNew) {
            changedOwner.turn = LastTurn(ownerTurns_, owner);
        } else {
            changed.order.erase(OrderOf(owner, changedOwner));
            changed.crowding.erase(CrowdingOf(owner, changedOwner));
            changed.fronts.erase(changedOwner.jobs.front()->arrival);
            changed.count -= changedOwner.jobs.size();
        }
        change(changed, changedOwner);
        if (changedOwner.jobs.empty()) {
            changed.owners.erase(known);
        } else {
            changed.order.insert(OrderOf(owner, changedOwner));
            changed.crowding.insert(CrowdingOf(owner, changedOwner));
            changed.fronts.insert(changedOwner.jobs.front()->arrival);
            changed.count += changedOwner.jobs.size();
        }
        if (changed.count == 0) {
            blocks_.erase(block);
        } else {
            blockOrder_.insert(OrderOf(block->first, changed));
            blockCrowding_.insert(CrowdingOf(block->first, changed));
        }
    }

    static Order OrderOf(const std::string& name, const Owner& owner) {
        return {owner.turn, owner.jobs.front()->arrival, name};
    }
    static Crowding CrowdingOf(const std::string& name, const Owner& owner) {
        return {owner.jobs.size(), owner.turn, owner.jobs.front()->arrival, name};
    }
    static Order OrderOf(const std::string& name, const Block& block) {
        return {block.turn, *block.fronts.begin(), name};
    }
    static Crowding CrowdingOf(const std::string& name, const Block& block) {
        return {Weighed(block.count, block.standing), block.turn, *block.fronts.begin(), name};
    }
    static std::size_t Weighed(std::size_t count, int standing) {
        return count * (kWhole / static_cast<std::size_t>(standing));
    }

    void Note(std::unordered_map<std::string, std::uint64_t>& turns, const std::string& of) {
        turns[of] = turn_;
        if (turns.size() >= 2 * kRemembered) ForgetTheEarliest(turns);
    }

    /// Keeps those of the latest turns; the turns of those that wait are kept with them.
    static void ForgetTheEarliest(auto& lastTurns) {
        std::vector<std::uint64_t> turns;
        turns.reserve(lastTurns.size());
        for (const auto& [owner, turn] : lastTurns) turns.push_back(Latest(turn));
        const auto kept = turns.end() - kRemembered;
        std::ranges::nth_element(turns, kept);
        std::erase_if(lastTurns, [&](const auto& entry) { return Latest(entry.second) < *kept; });
    }
    static std::uint64_t Latest(std::uint64_t turn) { return turn; }
    static std::uint64_t Latest(const std::vector<std::uint64_t>& turns) { return turns.front(); }

    /// Whether `newcomer`, once in, would go before the latest job of the owner of `last`, the
    /// owner who would go last of the block that would go last.
    bool GoesBefore(const Waiting& newcomer, const Waiting& last) const {
        const Block& lastBlock = blocks_.at(last.block);
        if (newcomer.block != last.block) {
            const auto own = blocks_.find(newcomer.block);
            const Crowding crowding =
                own == blocks_.end()
                    ? Crowding{Weighed(1, newcomer.standing),
                               TurnOf(newcomer.block, newcomer.standing), newcomer.arrival, ""}
                    : Crowding{Weighed(own->second.count + 1, newcomer.standing),
                               TurnOf(newcomer.block, newcomer.standing),
                               *own->second.fronts.begin(), ""};
            return crowding < CrowdingOf("", lastBlock);
        }
        const auto own = lastBlock.owners.find(newcomer.owner);
        const Crowding crowding =
            own == lastBlock.owners.end()
                ? Crowding{1, LastTurn(ownerTurns_, newcomer.owner), newcomer.arrival, ""}
                : Crowding{own->second.jobs.size() + 1, own->second.turn,
                           own->second.jobs.front()->arrival, ""};
        return crowding < CrowdingOf("", lastBlock.owners.at(last.owner));
    }

    /// The latest waiting job of the owner who would go last, of the block that would go last.
    Place LatestOfTheLast() const {
        const Block& block = blocks_.at(std::get<3>(*blockCrowding_.rbegin()));
        return block.owners.at(std::get<3>(*block.crowding.rbegin())).jobs.back();
    }

    /// The turn by which a block of `standing` goes: its latest but `standing - 1`, or 0 for one
    /// that has had fewer of late.
    std::uint64_t TurnOf(const std::string& block, int standing) const {
        const auto found = blockTurns_.find(block);
        if (found == blockTurns_.end() || found->second.size() < std::size_t(standing)) return 0;
        return found->second[std::size_t(standing) - 1];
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

    std::size_t capacity_;
    int jobsOfOwner_;
    OwnerOf ownerOf_;
    BlockOf blockOf_;
    std::function<void(Job&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    /// In the order in which they came.
    std::list<Waiting> waiting_;
    /// The blocks that have jobs waiting, and the same in the orders of their turns.
    std::map<std::string, Block> blocks_;
    std::set<Order> blockOrder_;
    std::set<Crowding> blockCrowding_;
    /// How many jobs of each owner wait.
    std::unordered_map<std::string, int> held_;
    std::unordered_map<std::string, std::uint64_t> ownerTurns_;
    /// The latest turns of each block, the latest first, as many as any standing counts back.
    std::unordered_map<std::string, std::vector<std::uint64_t>> blockTurns_;
    std::uint64_t turn_ = 0, arrivals_ = 0;
    bool finished_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
