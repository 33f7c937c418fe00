#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dravelin::server {

/// Whose a job is, for a share of each batch. Jobs of nobody have no limit.
template <class Job>
struct BatchShare {
    std::function<const std::string&(const Job&)> ownerOf;
    std::size_t jobsOfOwner = 0;
};

/// A thread that takes all the jobs that wait for it at once, in order; or several threads, each
/// of which takes one job at a time. With a share, a batch takes only so many jobs of one owner,
/// and the rest wait in their order for the next: then one who sends many holds up the others by
/// no more than their share.
template <class Job>
class WorkQueue {
public:
    WorkQueue(std::size_t capacity, std::function<void(std::vector<Job>&)> work, int threads = 1,
              BatchShare<Job> share = {})
        : capacity_(capacity),
          work_(std::move(work)),
          takesAll_(threads == 1),
          share_(std::move(share)) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
    }
    ~WorkQueue() { Finish(); }

    /// False when the queue is full or finished, with `job` then the one turned away: itself, or,
    /// with a share, the latest job of the owner who has the most waiting, if more than the owner
    /// of `job`, which takes its place. So a full queue turns away those who fill it.
    [[nodiscard]] bool Offer(Job& job) {
        const std::lock_guard lock(mutex_);
        if (finished_) return false;
        if (waiting_.size() >= capacity_) {
            const auto crowding = share_.ownerOf ? MostCrowding(job) : waiting_.end();
            if (crowding == waiting_.end()) return false;
            Count(job, true);
            Count(*crowding, false);
            std::swap(*crowding, job);
            std::rotate(crowding, crowding + 1, waiting_.end());
            return false;
        }
        Count(job, true);
        waiting_.push_back(std::move(job));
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
        for (std::thread& thread : threads_) {
            if (thread.joinable()) thread.join();
        }
    }

private:
    void Run() {
        for (auto jobs = Take(); !jobs.empty(); jobs = Take()) work_(jobs);
    }

    std::vector<Job> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_ || !waiting_.empty(); });
        if (waiting_.empty()) return {};
        if (takesAll_) return share_.ownerOf ? TakeShares() : std::exchange(waiting_, {});
        std::vector<Job> one;
        Count(waiting_.front(), false);
        one.push_back(std::move(waiting_.front()));
        waiting_.erase(waiting_.begin());
        // Another thread may take the next.
        if (!waiting_.empty()) changed_.notify_one();
        return one;
    }

    std::vector<Job> TakeShares() {
        std::vector<Job> batch, left;
        std::map<std::string, std::size_t> taken;
        for (Job& job : waiting_) {
            const std::string& owner = share_.ownerOf(job);
            const bool fits = owner.empty() || taken[owner]++ < share_.jobsOfOwner;
            if (fits) Count(job, false);
            (fits ? batch : left).push_back(std::move(job));
        }
        waiting_ = std::move(left);
        return batch;
    }

    /// The latest waiting job of the owner with the most waiting jobs, if they have more than the
    /// owner of `newcomer`.
    auto MostCrowding(const Job& newcomer) {
        const auto most =
            std::ranges::max_element(waitingOf_, {}, &decltype(waitingOf_)::value_type::second);
        const auto own = waitingOf_.find(share_.ownerOf(newcomer));
        const std::size_t ownCount = own == waitingOf_.end() ? 0 : own->second;
        if (most == waitingOf_.end() || most->second <= ownCount) return waiting_.end();
        const auto latest =
            std::ranges::find(waiting_.rbegin(), waiting_.rend(), most->first, share_.ownerOf);
        return std::prev(latest.base());
    }

    /// Counts the job in or out of its owner's waiting jobs.
    void Count(const Job& job, bool in) {
        if (!share_.ownerOf) return;
        const std::string& owner = share_.ownerOf(job);
        if (owner.empty()) return;
        std::size_t& count = waitingOf_[owner];
        if (in) {
            ++count;
        } else if (--count == 0) {
            waitingOf_.erase(owner);
        }
    }

    std::size_t capacity_;
    std::function<void(std::vector<Job>&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    std::map<std::string, std::size_t> waitingOf_;
    bool finished_ = false;
    bool takesAll_;
    BatchShare<Job> share_;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
