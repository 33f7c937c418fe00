#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace dravelin::server {

/// A thread that takes all the jobs that wait for it at once, in order; or several threads, each
/// of which takes one job at a time.
template <class Job>
class WorkQueue {
public:
    WorkQueue(std::size_t capacity, std::function<void(std::vector<Job>&)> work, int threads = 1)
        : capacity_(capacity), work_(std::move(work)), takesAll_(threads == 1) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
    }
    ~WorkQueue() { Finish(); }

    /// False when the queue is full or finished; `job` is then as it was.
    [[nodiscard]] bool Offer(Job& job) {
        const std::lock_guard lock(mutex_);
        if (finished_ || waiting_.size() >= capacity_) return false;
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
        if (takesAll_) return std::exchange(waiting_, {});
        std::vector<Job> one;
        one.push_back(std::move(waiting_.front()));
        waiting_.erase(waiting_.begin());
        // Another thread may take the next.
        if (!waiting_.empty()) changed_.notify_one();
        return one;
    }

    std::size_t capacity_;
    std::function<void(std::vector<Job>&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    bool finished_ = false;
    bool takesAll_;
    std::vector<std::thread> threads_;
};

}  // namespace dravelin::server
