#include "server/core/fair_queue.h"

#include <future>
#include <semaphore>

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

struct Job {
    std::string owner;
    int number = 0;
    /// Of its block.
    int standing = 1;
    std::string Name() const { return owner + std::to_string(number); }
};

const std::string& OwnerOf(const Job& job) { return job.owner; }
/// "f" for the owners "f", "fa" and "fb".
std::string BlockOf(const std::string& owner) { return owner.substr(0, 1); }

/// One thread that holds its first job until the test lets it go on, so that the others wait.
class HeldQueue {
public:
    HeldQueue(std::size_t capacity, int jobsOfOwner)
        : queue_(
              capacity, jobsOfOwner, 1, OwnerOf,
              [this](Job& job) {
                  done.push_back(job.Name());
                  if (done.size() == 1) {
                      firstTaken_.set_value();
                      mayGoOn_.wait();
                  }
              },
              BlockOf) {
        Job first{"x", 0};
        EXPECT_TRUE(queue_.Offer(first));
        firstTaken_.get_future().wait();
    }

    /// Offers each in turn, and keeps the names of those turned away.
    void Offer(std::initializer_list<Job> jobs) {
        for (Job job : jobs) {
            if (!queue_.Offer(job, job.standing)) refused.push_back(job.Name());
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
    // x had its turn; a and b, who had none, come next, the first to come first; then x and a.
    queue.Offer({{"x", 1}, {"a", 1}, {"b", 1}, {"a", 2}});
    queue.GoOn();
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "a1", "b1", "x1", "a2"}));
}

// The owners of one block, as the addresses of one provider, take one turn between them in each
// round of the blocks, and among themselves go by their own turns.
TEST(FairQueue, TheBlocksTakeTurnsAndTheOwnersOfEachWithin) {
    HeldQueue queue(16, 1);
    queue.Offer({{"fa", 1}, {"fb", 1}, {"fc", 1}, {"a", 1}, {"xb", 1}, {"b", 1}, {"fd", 1}});
    queue.GoOn();
    EXPECT_EQ(queue.done,
              (std::vector<std::string>{"x0", "fa1", "a1", "b1", "xb1", "fb1", "fc1", "fd1"}));
}

TEST(FairQueue, AskingForMoreThanOnesShareCountsAsATurn) {
    HeldQueue queue(16, 2);
    queue.Offer({{"a", 1}, {"x", 1}, {"a", 2}, {"a", 3}, {"b", 1}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a3"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "b1", "x1", "a1", "a2"}));
}

TEST(FairQueue, AFullQueueTurnsAwayTheOwnerWhoWouldGoLast) {
    HeldQueue queue(3, 8);
    // c takes the place of x, which had a turn; d would go after all who wait, and a's second
    // job after its first, so both are turned away, and a counts as having had a turn.
    queue.Offer({{"a", 1}, {"x", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"a", 2}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"x1", "d1", "a2"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "b1", "c1", "a1"}));
}

// A flood from ever-new owners of one block fills the queue: a newcomer from another block takes
// the place of its latest, and it then turns away only its own, and the block goes last.
TEST(FairQueue, AFullQueueTurnsAwayFromTheBlockThatWouldGoLast) {
    HeldQueue queue(3, 1);
    queue.Offer({{"fa", 1}, {"fb", 1}, {"fc", 1}, {"a", 1}, {"fd", 1}, {"fe", 1}, {"b", 1}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"fc1", "fd1", "fe1", "fb1"}));
    EXPECT_EQ(queue.done, (std::vector<std::string>{"x0", "a1", "b1", "fa1"}));
}

/// One thread that holds each job until the test lets it end.
class SteppedQueue {
public:
    SteppedQueue(std::size_t capacity, int jobsOfOwner)
        : queue_(
              capacity, jobsOfOwner, 1, OwnerOf,
              [this](Job& job) {
                  done.push_back(job.Name());
                  taken_.release();
                  mayEnd_.acquire();
              },
              BlockOf) {}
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

// Each step, one job ends and a new owner of the flood's block comes: both who came from
// elsewhere and a neighbour who has had no turn have theirs soon, however long the flood lasts.
TEST(FairQueue, AFloodFromEverNewOwnersOfOneBlockHoldsUpNobodyForLong) {
    SteppedQueue queue(8, 1);
    queue.Offer({"x", 0});
    queue.AwaitTaken();
    for (const char* owner : {"fa", "fb", "fn", "h"}) queue.Offer({owner, 1});
    for (char newcomer = 'c'; newcomer < 'm'; ++newcomer) {
        queue.Offer({std::string("f") + newcomer, 1});
        queue.EndOne();
    }
    EXPECT_TRUE(queue.refused.empty());
    EXPECT_EQ(std::vector(queue.done.begin(), queue.done.begin() + 5),
              (std::vector<std::string>{"x0", "fa1", "h1", "fb1", "fn1"}));
}

// A provider's block where three proven players ask at once, among blocks of a flood that have
// proved nothing: it takes two turns in each round, as its standing is 2, and the flood's blocks
// are turned away before it while it holds less than twice their places.
TEST(FairQueue, ABlockTakesAsManyTurnsAndPlacesAsItsStanding) {
    struct Case {
        int standing;
        std::vector<std::string> refused, done;
    };
    for (const auto& [standing, refused, done] : {
             Case{1, {"hc1"}, {"x0", "fa1", "ga1", "n1", "ha1", "fb1", "gb1", "hb1"}},
             Case{2, {"gb1"}, {"x0", "fa1", "ha1", "hb1", "n1", "ga1", "fb1", "hc1"}},
         }) {
        HeldQueue queue(7, 1);
        queue.Offer({{"fa", 1}, {"fb", 1}, {"ga", 1}, {"gb", 1}});
        queue.Offer({{"ha", 1, standing}, {"hb", 1, standing}, {"hc", 1, standing}});
        // A newcomer from a block of its own, once all places are taken.
        queue.Offer({{"n", 1}});
        queue.GoOn();
        EXPECT_EQ(queue.refused, refused) << "standing " << standing;
        EXPECT_EQ(queue.done, done) << "standing " << standing;
    }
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
