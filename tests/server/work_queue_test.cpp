/*
 * Tests which jobs a work queue puts into one batch and which it turns away when full. The first
 * job holds the queue's work at a future until the test has offered the rest, so that what waits
 * does not depend on timing. The results are compared after the inner block, once the queue is
 * destroyed and has run what was left.
 */
#include "server/core/work_queue.h"

#include <future>

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

struct Job {
    std::string owner;
    int number = 0;
};

TEST(WorkQueue, ABatchTakesOnlyAShareOfOneOwnersJobsAndTheRestKeepTheirOrder) {
    // What the work uses by reference is declared outside the block, so that it outlives the
    // queue.
    std::promise<void> firstTaken;
    std::promise<void> goOn;
    std::shared_future<void> mayGoOn = goOn.get_future().share();
    std::vector<std::vector<std::string>> batches;
    {
        WorkQueue<Job> queue(100,
                             [&](std::vector<Job>& jobs) {
                                 std::vector<std::string> batch;
                                 for (const Job& job : jobs)
                                     batch.push_back(job.owner + std::to_string(job.number));
                                 batches.push_back(batch);
                                 // Only the first batch may do this, since a promise can be set
                                 // just once and a second set_value throws.
                                 if (batches.size() == 1) {
                                     firstTaken.set_value();
                                     mayGoOn.wait();
                                 }
                             },
                             1,
                             {[](const Job& job) -> const std::string& { return job.owner; }, 2});
        Job first{"", 0};
        ASSERT_TRUE(queue.Offer(first));
        firstTaken.get_future().wait();
        // While the first batch runs, a flood of one owner comes before one job of another.
        for (int i = 1; i <= 5; ++i) {
            Job job{"a", i};
            ASSERT_TRUE(queue.Offer(job));
        }
        for (Job job : {Job{"b", 1}, Job{"", 1}, Job{"", 2}, Job{"", 3}})
            ASSERT_TRUE(queue.Offer(job));
        goOn.set_value();
    }
    // With a share of 2, the five jobs of a need three batches. Jobs with an empty owner are not
    // held to the share: all three run in the second batch.
    const std::vector<std::vector<std::string>> expected{
        {"0"}, {"a1", "a2", "b1", "1", "2", "3"}, {"a3", "a4"}, {"a5"}};
    EXPECT_EQ(batches, expected);
}

TEST(WorkQueue, AFullQueueTurnsAwayTheLatestJobOfWhoeverHoldsTheMost) {
    std::promise<void> firstTaken;
    std::promise<void> goOn;
    std::shared_future<void> mayGoOn = goOn.get_future().share();
    std::vector<std::string> done;
    std::vector<std::string> refused;
    {
        // The first job no longer takes a place while it runs, so a1, a2, a3 and b1 fill all 4.
        // The share of 8 is more than can wait, and so cuts no batch short.
        WorkQueue<Job> queue(4,
                             [&](std::vector<Job>& jobs) {
                                 for (const Job& job : jobs)
                                     done.push_back(job.owner + std::to_string(job.number));
                                 if (done.size() == 1) {
                                     firstTaken.set_value();
                                     mayGoOn.wait();
                                 }
                             },
                             1,
                             {[](const Job& job) -> const std::string& { return job.owner; }, 8});
        Job first{"", 0};
        ASSERT_TRUE(queue.Offer(first));
        firstTaken.get_future().wait();
        for (Job job : {Job{"a", 1}, Job{"a", 2}, Job{"a", 3}, Job{"b", 1}, Job{"c", 1},
                        Job{"a", 4}, Job{"d", 1}}) {
            // After a false, job holds whichever job lost its place: offering c1 leaves a3 in it.
            // So the name is read after the call, and false does not mean that the offered job was
            // left out.
            if (!queue.Offer(job)) refused.push_back(job.owner + std::to_string(job.number));
        }
        goOn.set_value();
    }
    // c1 takes the place of a3, a4 is turned away itself, and d1 takes the place of a2.
    EXPECT_EQ(refused, (std::vector<std::string>{"a3", "a4", "a2"}));
    EXPECT_EQ(done, (std::vector<std::string>{"0", "a1", "b1", "c1", "d1"}));
}

}  // namespace
}  // namespace dravelin::server
