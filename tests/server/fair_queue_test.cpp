#include "server/core/fair_queue.h"

#include <future>
#include <semaphore>

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

struct Job {
    std::string owner;
    int number = 0;
    std::string Name() const { return owner + std::to_string(number); }
};

const std::string& OwnerOf(const Job& job) { return job.owner; }

/// One thread that holds its first job until the test lets it go on, so that the others wait.
class HeldQueue {
public:
    HeldQueue(std::size_t capacity, int jobsOfOwner)
        : queue_(capacity, jobsOfOwner, 1, OwnerOf, [this](Job& job) {
              done.push_back(job.Name());
              if (done.size() == 1) {
                  firstTaken_.set_value();
                  mayGoOn_.wait();
              }
          }) {
        Job first{"x", 0};
        EXPECT_TRUE(queue_.Offer(first));
        firstTaken_.get_future().wait();
    }

    /// Offers each in turn, and keeps the names of those turned away.
    void Offer(std::initializer_list<Job> jobs) {
        for (Job job : jobs) {
            if (!queue_.Offer(job)) refused.push_back(job.Name());
        }
    }

    /// Returns once all is done.
    void GoOn() {
        goOn_.set_value();
        queue_.Finish();
    }

    /// Stops the queue, which turns away what waits, and lets the first job go on once it has.
    void Stop() {
        queue_.Finish([this](Job& job) {
            refused.push_back(job.Name());
            if (refused.size() == 1) goOn_.set_value();
        });
    }

    std::vector<std::string> done, refused;

private:
    std::promise<void> firstTaken_, goOn_;
    std::shared_future<void> mayGoOn_ = goOn_.get_future().share();
    FairQueue<Job> queue_;
};

TEST(FairQueue, OwnersTakeTurnsAndOneWithoutATurnGoesFirst) {
    HeldQueue queue(16, 2);
    // x had its turn; a and b, who had none, come next, the latest first; then x and a again.
    queue.Offer({{"x", 1}, {"a", 1}, {"b", 1}, {"a", 2}});
    queue.GoOn();
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "b1", "a1", "x1", "a2"}));
}

TEST(FairQueue, AskingForMoreThanOnesShareCountsAsATurn) {
    HeldQueue queue(16, 2);
    queue.Offer({{"a", 1}, {"x", 1}, {"a", 2}, {"a", 3}, {"b", 1}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a3"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "b1", "x1", "a1", "a2"}));
}

// As a flood from many new owners at once: a newcomer goes before all who waited.
TEST(FairQueue, AFullQueueTurnsAwayTheOwnerWhoWouldGoLast) {
    HeldQueue queue(3, 8);
    // c takes the place of x, which had a turn; d that of a, the first to come of those who had
    // none, and a then counts as having had one.
    queue.Offer({{"a", 1}, {"x", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"a", 2}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"x1", "a1", "a2"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "d1", "c1", "b1"}));
}

/// One thread that holds each job until the test lets it end.
class SteppedQueue {
public:
    SteppedQueue(std::size_t capacity, int jobsOfOwner)
        : queue_(capacity, jobsOfOwner, 1, OwnerOf, [this](Job& job) {
              done.push_back(job.Name());
              taken_.release();
              mayEnd_.acquire();
          }) {}
    ~SteppedQueue() {
        mayEnd_.release(64);
        queue_.Finish();
    }

    void Offer(Job job) {
        if (!queue_.Offer(job)) refused.push_back(job.Name());
    }
    void AwaitTaken() { taken_.acquire(); }
    /// Ends the job under way, and returns once the next has been taken.
    void EndOne() {
        mayEnd_.release();
        AwaitTaken();
    }

    std::vector<std::string> done, refused;

private:
    std::counting_semaphore<> taken_{0}, mayEnd_{0};
    FairQueue<Job> queue_;
};

TEST(FairQueue, OneTurnedAwayFromAFullQueueMakesWayForANewcomerOnceItWaits) {
    SteppedQueue queue(1, 1);
    queue.Offer({"x", 0});
    queue.AwaitTaken();
    queue.Offer({"a", 1});
    queue.Offer({"x", 1});  // had a turn, and finds the queue full
    queue.EndOne();         // a is taken, and x comes again
    queue.Offer({"x", 2});
    queue.Offer({"n", 1});  // a newcomer, who has been turned away nowhere
    queue.EndOne();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"x1", "x2"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "a1", "n1"}));
}

TEST(FairQueue, AStopTurnsAwayWhatWaitsAndEndsWhatRuns) {
    HeldQueue queue(16, 2);
    queue.Offer({{"a", 1}, {"b", 1}});
    queue.Stop();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0"}));
}

}  // namespace
}  // namespace dravelin::server
