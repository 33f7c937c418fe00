#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace dravelin::server {

struct TurnLimits {
    /// Of the jobs that wait.
    std::size_t capacity;
    /// The least that a batch may last; see `batchPerClosing`.
    std::chrono::nanoseconds batchTime;
    std::size_t batchJobsOfOwner;
    std::chrono::nanoseconds leastTurn;
    /// A batch may last this many times as long as the last one took to close, that is from its
    /// last job to the end of the work (as its write to disk), so that closing takes at most about
    /// 1 / (1 + batchPerClosing) of the thread; but no longer than `longestBatch`.
    double batchPerClosing = 0;
    std::chrono::nanoseconds longestBatch = batchTime;
};

/// Jobs of many owners for one thread, which takes them in batches, so that what a batch shares,
/// as one write to disk, holds up no job for long: a batch lasts about `batchTime` at most, or a
/// multiple of the time that the last batch took to close if that is longer, up to `longestBatch`,
/// and ends before an owner's job past `batchJobsOfOwner`, which waits for the next.
///
/// The owners are grouped into blocks, and the blocks take turns by the time that their jobs take
/// of the thread, and the owners of each block among themselves, each job counting for at least
/// `leastTurn`. At each level, a turn starts where the count of that level stands (the queue's,
/// or its block's), or where the last turn of the block or owner ended if that is later, and the
/// next job is the one whose turn starts first, the earliest to come among equals. So a block or an
/// owner that asks for much, or for what is slow, holds up one that asks for little by about that
/// one's own time, however many owners the block has and however many such blocks there are, and
/// the job of one who has been away goes before those of blocks that keep the thread busy. Once
/// more ask than there are places, a turn of the least length is what being turned away costs the
/// owner and its block, so that those who ask again at once fall behind and are the ones turned
/// away. Jobs of nobody (an empty owner) are the server's own, and go first, in their order.
///
/// A job may have a standing, that which its block earned by what proves its owners honest, if the
/// job is one that such a proof stands for: a job of standing n is charged an n-th of the time that
/// it takes, and weighs an n-th of a job when the block that holds the most is sought. So a block
/// whose jobs stand at n has n times the share of a block that has proved nothing, and it is the
/// block that holds the most only once it holds n times as many jobs; but its jobs that stand at 1,
/// as those of strangers, weigh in full however high the others stand. Being turned away costs it
/// the least turn all the same.
template <class Job>
class TurnQueue {
public:
    using Duration = std::chrono::nanoseconds;
    using OwnerOf = std::function<const std::string&(const Job&)>;
    /// The block of an owner; without it, each owner is a block of its own.
    using BlockOf = std::function<std::string(const std::string& owner)>;
    /// A steady count of time.
    using Clock = std::function<Duration()>;

    struct Clocks {
        /// For the length of a batch.
        Clock batch = SteadyTime;
        /// For the turns: read on the queue's thread, by default its own time, so that a job is
        /// not charged for the time that other threads took from it.
        Clock turns = ThreadTime;
    };

    /// What the thread takes at once: a job at a time, each as soon as the one before is done.
    class Batch {
    public:
        /// Null once nothing waits, or once the batch has had its time. The job stays in the batch
        /// until the batch is over.
        Job* Next() { return queue_.Next(*this); }
        std::deque<Job>& Jobs() { return jobs_; }

    private:
        friend TurnQueue;
        Batch(TurnQueue& queue, Duration length)
            : queue_(queue), began_(queue.clocks_.batch()), length_(length) {}

        TurnQueue& queue_;
        std::deque<Job> jobs_;
        Duration began_, length_;
        /// When `Next` first found the batch over, once it has.
        std::optional<Duration> over_;
        /// Of the job that runs, which its owner and block are charged for once it is done.
        std::string owner_, block_;
        /// Where its turn started on the queue's count and on its block's.
        Duration start_{}, ownerStart_{}, handedOut_{};
        int standing_ = 1;
        bool charges_ = false;
        std::map<std::string, std::size_t> taken_;
    };

    using Limits = TurnLimits;

    TurnQueue(Limits limits, OwnerOf ownerOf, std::function<void(Batch&)> work, Clocks clocks = {},
              BlockOf blockOf = {})
        : limits_(limits),
          ownerOf_(std::move(ownerOf)),
          blockOf_(std::move(blockOf)),
          work_(std::move(work)),
          clocks_(std::move(clocks)),
          thread_([this] { Run(); }) {}
    ~TurnQueue() { Finish(); }

    /// False when the queue is full or finished, with `job` then the one turned away: itself, or
    /// the latest job of the block that has the most waiting, if more than the block of `job`,
    /// which takes its place; of that block, the job is that of its owner who has the most waiting.
    /// Among blocks that would hold as many, it is the block whose turn would start last, that of
    /// `job` unless another's starts no earlier; and within the block of `job`, the same holds for
    /// its owners. The owner and the block of the job turned away are charged the least turn.
    /// `standing` is that of `job`, from 1 to `kMostStanding`.
    [[nodiscard]] bool Offer(Job& job, int standing = 1) {
        standing = std::clamp(standing, 1, kMostStanding);
        std::string owner = ownerOf_(job);
        std::string block = blockOf_ && !owner.empty() ? blockOf_(owner) : owner;
        const std::lock_guard lock(mutex_);
        if (finished_) return false;
        if (waiting_ >= limits_.capacity) {
            const auto crowded = MostCrowding(block, owner, standing);
            if (!crowded) {
                ChargeTurnedAway(block, owner);
                return false;
            }
            std::optional<Job> turnedAway;
            const auto crowdedBlock = crowded->first;
            const auto crowdedOwner = crowded->second;
            ChangeBlock(crowdedBlock, [&](Block& of) {
                ChangeOwner(of, crowdedOwner, [&](Owner& crowdedOne) {
                    turnedAway = crowdedOne.PopBack();
                    crowdedOne.end = of.turns.StartOf(crowdedOne) + limits_.leastTurn;
                });
                of.end = turns_.StartOf(of) + limits_.leastTurn;
            });
            Add(block, owner, standing, std::move(job));
            job = std::move(*turnedAway);
            return false;
        }
        ++waiting_;
        Add(block, owner, standing, std::move(job));
        changed_.notify_one();
        return true;
    }

    /// The most that a block may stand at.
    static constexpr int kMostStanding = 16;

    /// Returns when the waiting jobs are done.
    void Finish() {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
            changed_.notify_all();
        }
        if (thread_.joinable()) thread_.join();
    }

    static Duration SteadyTime() { return std::chrono::steady_clock::now().time_since_epoch(); }

    /// The time that the calling thread has run.
    static Duration ThreadTime() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

private:
    struct Waiting {
        std::uint64_t arrival;
        int standing;
        Job job;
    };

    /// The members of one level that wait, in the order of their turns: those whose turn would
    /// start where the level's count stands, by when their first job came, and the others by where
    /// their last turn ended; and by how many jobs they have waiting, then by where their last
    /// turn ended.
    template <class Member>
    struct Turns {
        using Members = std::map<std::string, Member>;
        using Iterator = typename Members::iterator;

        Duration StartOf(const Member& member) const { return std::max(clock, member.end); }

        void Place(Iterator member) {
            const Member& waiting = member->second;
            if (waiting.end <= clock) {
                ready.emplace(waiting.Front(), member);
            } else {
                later.emplace(std::pair(waiting.end, waiting.Front()), member);
            }
            crowding.emplace(waiting.Count(), waiting.end, member->first);
        }

        void Unplace(Iterator member) {
            const Member& waiting = member->second;
            if (!ready.erase(waiting.Front())) later.erase(std::pair(waiting.end, waiting.Front()));
            crowding.erase(std::tuple(waiting.Count(), waiting.end, member->first));
        }

        /// The member whose turn starts first, the earliest to come among equals; one waits.
        Iterator First() {
            while (!later.empty() && later.begin()->first.first <= clock) {
                const auto member = later.begin()->second;
                later.erase(later.begin());
                ready.emplace(member->second.Front(), member);
            }
            return ready.empty() ? later.begin()->second : ready.begin()->second;
        }

        /// Where the turn of the latest job handed out started.
        Duration clock{};
        std::map<std::uint64_t, Iterator> ready;
        std::map<std::pair<Duration, std::uint64_t>, Iterator> later;
        std::set<std::tuple<std::size_t, Duration, std::string>> crowding;
    };

    struct Owner {
        std::uint64_t Front() const { return jobs.front().arrival; }
        std::size_t Count() const { return jobs.size(); }
        void Push(Waiting waiting) {
            weight += Weighed(1, waiting.standing);
            jobs.push_back(std::move(waiting));
        }
        Job PopFront() {
            Job job = Unweigh(jobs.front());
            jobs.pop_front();
            return job;
        }
        Job PopBack() {
            Job job = Unweigh(jobs.back());
            jobs.pop_back();
            return job;
        }
        Job Unweigh(Waiting& waiting) {
            weight -= Weighed(1, waiting.standing);
            return std::move(waiting.job);
        }

        std::deque<Waiting> jobs;
        /// What its jobs weigh, each by its standing.
        std::size_t weight = 0;
        /// Where the owner's last turn ended on its block's count.
        Duration end{};
    };

    struct Block {
        std::uint64_t Front() const { return *fronts.begin(); }
        /// What it holds, each job weighed by its standing.
        std::size_t Count() const { return weight; }

        /// Those who have jobs waiting, and of late have had a turn.
        std::map<std::string, Owner> owners;
        Turns<Owner> turns;
        /// When the first waiting job of each owner came.
        std::set<std::uint64_t> fronts;
        std::size_t waiting = 0, weight = 0;
        /// Where the block's last turn ended on the queue's count.
        Duration end{};
    };

    /// A multiple of each standing, by which the jobs of a block are weighed exactly.
    static constexpr std::size_t kWhole = 720720;
    static std::size_t Weighed(std::size_t count, int standing) {
        return count * (kWhole / static_cast<std::size_t>(standing));
    }

    using Blocks = std::map<std::string, Block>;
    using OwnerIterator = typename std::map<std::string, Owner>::iterator;

    /// Blocks and owners with nothing waiting are remembered until the count of their level passes
    /// the end of their last turn, which is soon; past so many, only those whose turns ended
    /// latest.
    static constexpr std::size_t kRemembered = 4096;

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return finished_ || waiting_ > 0; });
            if (waiting_ == 0) return;
            lock.unlock();
            Batch batch(*this, BatchLength());
            work_(batch);
            lock.lock();
            Charge(batch);
            if (batch.over_) closing_ = clocks_.batch() - *batch.over_;
        }
    }

    Duration BatchLength() const {
        const auto length =
            std::chrono::duration_cast<Duration>(closing_ * limits_.batchPerClosing);
        return std::clamp(length, limits_.batchTime,
                          std::max(limits_.batchTime, limits_.longestBatch));
    }

    Job* Next(Batch& batch) {
        const std::lock_guard lock(mutex_);
        Charge(batch);
        Job* next = Take(batch);
        if (!next && !batch.over_) batch.over_ = clocks_.batch();
        return next;
    }

    Job* Take(Batch& batch) {
        if (waiting_ == 0) return nullptr;
        const bool isFirst = batch.jobs_.empty();
        if (!isFirst && clocks_.batch() - batch.began_ >= batch.length_) return nullptr;
        if (!nobodys_.empty()) {
            --waiting_;
            batch.jobs_.push_back(std::move(nobodys_.front()));
            nobodys_.pop_front();
            return &batch.jobs_.back();
        }
        const auto block = turns_.First();
        const auto owner = block->second.turns.First();
        std::size_t& taken = batch.taken_[owner->first];
        if (!isFirst && taken == limits_.batchJobsOfOwner) return nullptr;
        ++taken;
        --waiting_;
        turns_.clock = turns_.StartOf(block->second);
        batch.block_ = block->first;
        batch.owner_ = owner->first;
        batch.start_ = turns_.clock;
        batch.charges_ = true;
        ChangeBlock(block, [&](Block& of) {
            of.turns.clock = of.turns.StartOf(owner->second);
            batch.ownerStart_ = of.turns.clock;
            ChangeOwner(of, owner, [&](Owner& taking) {
                batch.standing_ = taking.jobs.front().standing;
                batch.jobs_.push_back(taking.PopFront());
            });
        });
        batch.handedOut_ = clocks_.turns();
        return &batch.jobs_.back();
    }

    /// The job that the batch handed out last ends its owner's turn, and its block's.
    void Charge(Batch& batch) {
        if (!batch.charges_) return;
        batch.charges_ = false;
        const Duration length = std::max(clocks_.turns() - batch.handedOut_, limits_.leastTurn);
        const auto [block, isNew] = blocks_.try_emplace(batch.block_);
        // Forgotten meanwhile: its own count goes on from there.
        if (isNew) block->second.turns.clock = batch.ownerStart_;
        ChangeBlock(block, [&](Block& of) {
            of.end = batch.start_ + length / batch.standing_;
            ChangeOwner(of, Remember(of, batch.owner_),
                        [&](Owner& charged) { charged.end = batch.ownerStart_ + length; });
        });
        Forget();
    }

    void Add(const std::string& block, const std::string& owner, int standing, Job job) {
        if (owner.empty()) return nobodys_.push_back(std::move(job));
        ChangeBlock(blocks_.try_emplace(block).first, [&](Block& adding) {
            ChangeOwner(adding, Remember(adding, owner), [&](Owner& known) {
                known.Push({++arrivals_, standing, std::move(job)});
            });
        });
        Forget();
    }

    /// The owner of the block, remembered from now on.
    OwnerIterator Remember(Block& block, const std::string& owner) {
        const auto [found, isNew] = block.owners.try_emplace(owner);
        if (isNew) ++remembered_;
        return found;
    }

    /// Keeps the block in the orders of the queue's turns and of crowding while `change` changes
    /// it.
    void ChangeBlock(typename Blocks::iterator block, const auto& change) {
        if (block->second.waiting > 0) turns_.Unplace(block);
        change(block->second);
        if (block->second.waiting > 0) turns_.Place(block);
    }

    /// The same for an owner in its block, whose change the block's must enclose.
    void ChangeOwner(Block& block, OwnerIterator owner, const auto& change) {
        Owner& changing = owner->second;
        if (!changing.jobs.empty()) {
            block.turns.Unplace(owner);
            block.fronts.erase(changing.Front());
            block.waiting -= changing.Count();
            block.weight -= changing.weight;
        }
        change(changing);
        if (!changing.jobs.empty()) {
            block.turns.Place(owner);
            block.fronts.insert(changing.Front());
            block.waiting += changing.Count();
            block.weight += changing.weight;
        }
    }

    /// Once more than twice `kRemembered` blocks or owners are remembered: those with nothing
    /// waiting whose turns would start where the count of their level stands, and then those whose
    /// turns ended earliest, past `kRemembered` of each.
    void Forget() {
        if (remembered_ <= 2 * kRemembered && blocks_.size() <= 2 * kRemembered) return;
        const auto isIdle = [](const auto& entry) { return entry.second.Count() == 0; };
        std::vector<std::pair<Duration, typename Blocks::iterator>> idleBlocks;
        for (auto block = blocks_.begin(); block != blocks_.end();) {
            Block& of = block->second;
            remembered_ -= std::erase_if(of.owners, [&](const auto& entry) {
                return isIdle(entry) && entry.second.end <= of.turns.clock;
            });
            if (isIdle(*block) && of.end <= turns_.clock) {
                remembered_ -= of.owners.size();
                block = blocks_.erase(block);
                continue;
            }
            if (isIdle(*block)) idleBlocks.emplace_back(of.end, block);
            ++block;
        }
        // By count rather than by the end that divides them, since many end alike.
        const auto earliest = [](auto& entries) {
            const auto surplus = entries.size() - std::min(entries.size(), kRemembered);
            std::ranges::nth_element(entries, entries.begin() + surplus, {},
                                     [](const auto& entry) { return entry.first; });
            return std::span(entries.data(), surplus);
        };
        for (const auto& [end, block] : earliest(idleBlocks)) {
            remembered_ -= block->second.owners.size();
            blocks_.erase(block);
        }
        std::vector<std::pair<Duration, std::pair<Block*, OwnerIterator>>> idleOwners;
        for (auto& [name, of] : blocks_) {
            for (auto owner = of.owners.begin(); owner != of.owners.end(); ++owner) {
                if (isIdle(*owner)) {
                    idleOwners.emplace_back(owner->second.end - of.turns.clock,
                                            std::pair(&of, owner));
                }
            }
        }
        for (const auto& [lead, owner] : earliest(idleOwners)) {
            owner.first->owners.erase(owner.second);
            --remembered_;
        }
    }

    /// Of `crowding`, the member with the most waiting, if it has more than the newcomer would
    /// once its job is in, which is `newcomersCount`, the one whose turn starts last among equals;
    /// but if the newcomer would then hold as many, only if that turn starts no earlier than the
    /// newcomer's, which starts at `newcomersStart`. So owners of one job each who are turned away
    /// and ask again at once turn away one another, or themselves, rather than one who asks for
    /// little.
    template <class Member>
    static std::optional<std::string> MostCrowding(const Turns<Member>& turns,
                                                   std::size_t newcomersCount,
                                                   Duration newcomersStart) {
        if (turns.crowding.empty()) return std::nullopt;
        const auto& [count, end, crowded] = *turns.crowding.rbegin();
        const bool turnsAway =
            count > newcomersCount ||
            (count == newcomersCount && std::max(end, turns.clock) >= newcomersStart);
        if (!turnsAway) return std::nullopt;
        return crowded;
    }

    /// The block and its owner whose latest job makes way for one of `owner` of `block`: from the
    /// block that crowds most, or else from the newcomer's own, by the same rule among its
    /// owners.
    std::optional<std::pair<typename Blocks::iterator, OwnerIterator>> MostCrowding(
        const std::string& block, const std::string& owner, int standing) {
        const auto own = blocks_.find(block);
        const std::size_t ownWeight = own == blocks_.end() ? 0 : own->second.weight;
        const Duration ownEnd = own == blocks_.end() ? Duration() : own->second.end;
        const auto crowded =
            MostCrowding(turns_, ownWeight + Weighed(1, standing), std::max(turns_.clock, ownEnd));
        if (crowded && *crowded != block) {
            const auto of = blocks_.find(*crowded);
            const auto& ownersCrowding = of->second.turns.crowding;
            return std::pair(of, of->second.owners.find(std::get<2>(*ownersCrowding.rbegin())));
        }
        if (own == blocks_.end() || own->second.waiting == 0) return std::nullopt;
        const Turns<Owner>& ownTurns = own->second.turns;
        const auto ownOwner = own->second.owners.find(owner);
        const bool isKnown = ownOwner != own->second.owners.end();
        const auto inBlock =
            MostCrowding(ownTurns, (isKnown ? ownOwner->second.Count() : 0) + 1,
                         std::max(ownTurns.clock, isKnown ? ownOwner->second.end : Duration()));
        if (!inBlock) return std::nullopt;
        return std::pair(own, own->second.owners.find(*inBlock));
    }

    void ChargeTurnedAway(const std::string& block, const std::string& owner) {
        if (owner.empty()) return;
        ChangeBlock(blocks_.try_emplace(block).first, [&](Block& charged) {
            charged.end = turns_.StartOf(charged) + limits_.leastTurn;
            ChangeOwner(charged, Remember(charged, owner), [&](Owner& turnedAway) {
                turnedAway.end = charged.turns.StartOf(turnedAway) + limits_.leastTurn;
            });
        });
        Forget();
    }

    Limits limits_;
    OwnerOf ownerOf_;
    BlockOf blockOf_;
    std::function<void(Batch&)> work_;
    Clocks clocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> nobodys_;
    /// Those who have jobs waiting, and of late have had a turn.
    Blocks blocks_;
    /// The blocks that have jobs waiting.
    Turns<Block> turns_;
    /// The owners that `blocks_` holds.
    std::size_t remembered_ = 0;
    std::size_t waiting_ = 0;
    std::uint64_t arrivals_ = 0;
    /// What the last batch took from its last job to its end. Read and written on the thread.
    Duration closing_{};
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace dravelin::server
