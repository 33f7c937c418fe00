#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace dravelin::server {

/// A thread that takes all the jobs that wait for it at once, in order.
template <class Job>
class WorkQueue {
public:
    WorkQueue(std::size_t capacity, std::function<void(std::vector<Job>&)> work)
        : capacity_(capacity), work_(std::move(work)), thread_([this] { Run(); }) {}
    ~WorkQueue() { Finish(); }

    /// False, leaving the job as it is, when the queue is full or finished.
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
            changed_.notify_one();
        }
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run() {
        for (auto jobs = Take(); !jobs.empty(); jobs = Take()) work_(jobs);
    }

    std::vector<Job> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return finished_ || !waiting_.empty(); });
        return std::exchange(waiting_, {});
    }

    std::size_t capacity_;
    std::function<void(std::vector<Job>&)> work_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Job> waiting_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace dravelin::server
