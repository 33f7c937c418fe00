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
/// The owners take turns by the time that their jobs take of the thread, each job counting for at
/// least `leastTurn`. A job's turn starts where the queue's count stands, or where the owner's
/// last turn ended if that is later, and the next job is the one whose turn starts first, the
/// earliest to come among equals. So an owner who asks for much, or for what is slow, holds up
/// one who asks for little by about that one's own time, however many such owners there are, and
/// the job of one who has been away goes before those of owners who keep the thread busy. Once
/// more owners ask than there are places, a turn of the least length is what being turned away
/// costs, so that those who ask again at once fall behind and are the ones turned away.
/// Jobs of nobody (an empty owner) are the server's own, and go first, in their order.
template <class Job>
class TurnQueue {
public:
    using Duration = std::chrono::nanoseconds;
    using OwnerOf = std::function<const std::string&(const Job&)>;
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
        /// Of the job that runs, which its owner is charged for once it is done.
        std::string owner_;
        Duration start_{}, handedOut_{};
        bool charges_ = false;
        std::map<std::string, std::size_t> taken_;
    };

    using Limits = TurnLimits;

    TurnQueue(Limits limits, OwnerOf ownerOf, std::function<void(Batch&)> work, Clocks clocks = {})
        : limits_(limits),
          ownerOf_(std::move(ownerOf)),
          work_(std::move(work)),
          clocks_(std::move(clocks)),
          thread_([this] { Run(); }) {}
    ~TurnQueue() { Finish(); }

    /// False when the queue is full or finished, with `job` then the one turned away: itself, or
    /// the latest job of the owner who has the most waiting, if more than the owner of `job`,
    /// which takes its place. Among owners who would hold as many, it is the job whose turn would
    /// start last, `job` itself unless another's starts no earlier. Its owner is charged the
    /// least turn.
    [[nodiscard]] bool Offer(Job& job) {
        const std::lock_guard lock(mutex_);
        if (finished_) return false;
        const std::string owner = ownerOf_(job);
        if (waiting_ >= limits_.capacity) {
            const auto crowding = MostCrowding(owner);
            if (crowding == waitingOf_.end()) {
                ChargeTurnedAway(owner);
                return false;
            }
            std::optional<Job> turnedAway;
            Change(crowding, [&](Owner& crowded) {
                turnedAway = std::move(crowded.jobs.back().job);
                crowded.jobs.pop_back();
                crowded.end = StartOf(crowded) + limits_.leastTurn;
            });
            Add(owner, std::move(job));
            job = std::move(*turnedAway);
            return false;
        }
        ++waiting_;
        Add(owner, std::move(job));
        changed_.notify_one();
        return true;
    }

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
        Job job;
    };
    struct Owner {
        std::deque<Waiting> jobs;
        /// Where the owner's last turn ended on the queue's count.
        Duration end{};
    };

    /// Owners with nothing waiting are remembered until the queue's count passes the end of their
    /// last turn, which is soon; past so many, only those whose turns ended latest.
    static constexpr std::size_t kRememberedOwners = 4096;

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
        const auto next = First();
        std::size_t& taken = batch.taken_[next->first];
        if (!isFirst && taken == limits_.batchJobsOfOwner) return nullptr;
        ++taken;
        --waiting_;
        clock_ = StartOf(next->second);
        batch.owner_ = next->first;
        batch.start_ = clock_;
        batch.charges_ = true;
        Change(next, [&](Owner& owner) {
            batch.jobs_.push_back(std::move(owner.jobs.front().job));
            owner.jobs.pop_front();
        });
        batch.handedOut_ = clocks_.turns();
        return &batch.jobs_.back();
    }

    /// The job that the batch handed out last ends its owner's turn.
    void Charge(Batch& batch) {
        if (!batch.charges_) return;
        batch.charges_ = false;
        const Duration end =
            batch.start_ + std::max(clocks_.turns() - batch.handedOut_, limits_.leastTurn);
        const auto waiting = waitingOf_.find(batch.owner_);
        if (waiting != waitingOf_.end()) {
            Change(waiting, [&](Owner& owner) { owner.end = end; });
        } else {
            endOf_[batch.owner_] = end;
            if (endOf_.size() > kRememberedOwners) Forget();
        }
    }

    /// Owners whose turn would start where the queue's count stands, and then those whose turns
    /// ended earliest, past half of `kRememberedOwners`.
    void Forget() {
        std::erase_if(endOf_, [this](const auto& entry) { return entry.second <= clock_; });
        if (endOf_.size() <= kRememberedOwners / 2) return;
        std::vector<Duration> ends;
        for (const auto& [owner, end] : endOf_) ends.push_back(end);
        const auto kept = ends.end() - kRememberedOwners / 2;
        std::ranges::nth_element(ends, kept);
        std::erase_if(endOf_, [&](const auto& entry) { return entry.second < *kept; });
    }

    Duration StartOf(const Owner& owner) const { return std::max(clock_, owner.end); }

    void Add(const std::string& owner, Job job) {
        if (owner.empty()) return nobodys_.push_back(std::move(job));
        auto [waiting, isNew] = waitingOf_.try_emplace(owner);
        if (isNew) {
            const auto remembered = endOf_.find(owner);
            if (remembered != endOf_.end()) {
                waiting->second.end = remembered->second;
                endOf_.erase(remembered);
            }
            waiting->second.jobs.push_back({++arrivals_, std::move(job)});
            return Place(waiting);
        }
        Change(waiting, [&](Owner& known) { known.jobs.push_back({++arrivals_, std::move(job)}); });
    }

    using Owners = std::map<std::string, Owner>;

    /// The owner whose turn starts first, the earliest to come among equals.
    typename Owners::iterator First() {
        while (!later_.empty() && later_.begin()->first.first <= clock_) {
            const auto owner = later_.begin()->second;
            later_.erase(later_.begin());
            ready_.emplace(owner->second.jobs.front().arrival, owner);
        }
        return ready_.empty() ? later_.begin()->second : ready_.begin()->second;
    }

    /// Keeps the owner in the orders of turns and of crowding while `change` changes it, and
    /// remembers where its turn ended once it has nothing waiting.
    void Change(typename Owners::iterator owner, const auto& change) {
        Unplace(owner);
        change(owner->second);
        if (!owner->second.jobs.empty()) return Place(owner);
        endOf_[owner->first] = owner->second.end;
        waitingOf_.erase(owner);
    }

    void Place(typename Owners::iterator owner) {
        const Owner& waiting = owner->second;
        const std::uint64_t arrival = waiting.jobs.front().arrival;
        if (waiting.end <= clock_) {
            ready_.emplace(arrival, owner);
        } else {
            later_.emplace(std::pair(waiting.end, arrival), owner);
        }
        crowding_.emplace(waiting.jobs.size(), waiting.end, owner->first);
    }

    void Unplace(typename Owners::iterator owner) {
        const Owner& waiting = owner->second;
        const std::uint64_t arrival = waiting.jobs.front().arrival;
        if (!ready_.erase(arrival)) later_.erase(std::pair(waiting.end, arrival));
        crowding_.erase(std::tuple(waiting.jobs.size(), waiting.end, owner->first));
    }

    /// The owner with the most waiting jobs, if they have more than `newcomer`, the one whose turn
    /// starts last among equals; but if `newcomer` would hold as many once its job is in, only if
    /// that turn starts no earlier than the newcomer's. So owners of one job each who are turned
    /// away and ask again at once turn away one another, or themselves, rather than one who asks
    /// for little.
    auto MostCrowding(const std::string& newcomer) {
        const auto own = waitingOf_.find(newcomer);
        const std::size_t ownCount = own == waitingOf_.end() ? 0 : own->second.jobs.size();
        if (crowding_.empty()) return waitingOf_.end();
        const auto& [count, end, crowded] = *crowding_.rbegin();
        const bool turnsAway =
            count > ownCount + 1 ||
            (count == ownCount + 1 && std::max(end, clock_) >= std::max(clock_, EndOf(newcomer)));
        return turnsAway ? waitingOf_.find(crowded) : waitingOf_.end();
    }

    /// Where the owner's last turn ended, if it is remembered.
    Duration EndOf(const std::string& owner) const {
        if (const auto waiting = waitingOf_.find(owner); waiting != waitingOf_.end()) {
            return waiting->second.end;
        }
        const auto remembered = endOf_.find(owner);
        return remembered == endOf_.end() ? Duration() : remembered->second;
    }

    void ChargeTurnedAway(const std::string& owner) {
        if (owner.empty()) return;
        const auto waiting = waitingOf_.find(owner);
        if (waiting != waitingOf_.end()) {
            return Change(waiting, [&](Owner& turnedAway) {
                turnedAway.end = StartOf(turnedAway) + limits_.leastTurn;
            });
        }
        endOf_[owner] = std::max(clock_, EndOf(owner)) + limits_.leastTurn;
        if (endOf_.size() > kRememberedOwners) Forget();
    }

    Limits limits_;
    OwnerOf ownerOf_;
    std::function<void(Batch&)> work_;
    Clocks clocks_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> nobodys_;
    /// The owners who have jobs waiting.
    Owners waitingOf_;
    /// The same by when their turns start: those whose turn would start where the queue's count
    /// stands, by when their first job came, and the others by where their last turn ended.
    std::map<std::uint64_t, typename Owners::iterator> ready_;
    std::map<std::pair<Duration, std::uint64_t>, typename Owners::iterator> later_;
    /// And by how many jobs they have waiting, then by where their last turn ended.
    std::set<std::tuple<std::size_t, Duration, std::string>> crowding_;
    /// Where the last turn ended of owners who have none waiting.
    std::map<std::string, Duration> endOf_;
    std::size_t waiting_ = 0;
    std::uint64_t arrivals_ = 0;
    /// Where the turn of the latest job handed out started.
    Duration clock_{};
    /// What the last batch took from its last job to its end. Read and written on the thread.
    Duration closing_{};
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace dravelin::server
