#include "server/core/turn_queue.h"

#include <atomic>
#include <future>

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

using std::chrono::milliseconds;

struct Job {
    std::string owner;
    int number = 0;
    /// What it takes of the thread.
    int milliseconds = 1;
    /// Of its block.
    int standing = 1;
    std::string Name() const { return owner + std::to_string(number); }
};

const std::string& OwnerOf(const Job& job) { return job.owner; }
/// "f" for the owners "f", "fa" and "f1-".
std::string FirstLetter(const std::string& owner) { return owner.substr(0, 1); }

/// The queue on a clock that stands still but for the time of each job, whose first job holds the
/// thread until the test lets it go on, so that the others wait.
class HeldQueue {
public:
    explicit HeldQueue(TurnQueue<Job>::Limits limits, TurnQueue<Job>::BlockOf blockOf = {})
        : queue_(
              limits, OwnerOf, [this](auto& batch) { Work(batch); }, {Now(), Now()},
              std::move(blockOf)) {
        Job first{"x", 0, 0};
        EXPECT_TRUE(queue_.Offer(first));
        firstTaken_.get_future().wait();
    }

    /// Offers each in turn, and keeps the names of those turned away.
    void Offer(const std::vector<Job>& jobs) {
        for (Job job : jobs) {
            if (!queue_.Offer(job, job.standing)) refused.push_back(job.Name());
        }
    }

    /// Returns once all is done, and at least `jobs` have run, which includes those that the
    /// queue's thread offers.
    void GoOn(std::size_t jobs = 0) {
        goOn_.set_value();
        while (ran_ < jobs) std::this_thread::yield();
        queue_.Finish();
    }

    std::vector<std::string> Done() const {
        std::vector<std::string> done;
        for (const auto& batch : batches) done.insert(done.end(), batch.begin(), batch.end());
        return done;
    }

    /// Runs on the queue's thread with each job.
    std::function<void(const Job&)> whileRunning;
    /// What each batch takes after its last job, as a write to disk.
    int closingMilliseconds = 0;
    std::vector<std::vector<std::string>> batches;
    std::vector<std::string> refused;

private:
    void Work(TurnQueue<Job>::Batch& batch) {
        batches.emplace_back();
        while (const Job* job = batch.Next()) {
            batches.back().push_back(job->Name());
            now_ += std::chrono::nanoseconds(milliseconds(job->milliseconds)).count();
            if (whileRunning) whileRunning(*job);
            ++ran_;
            if (job->number == 0) {
                firstTaken_.set_value();
                mayGoOn_.wait();
            }
        }
        now_ += std::chrono::nanoseconds(milliseconds(closingMilliseconds)).count();
    }

    TurnQueue<Job>::Clock Now() {
        return [this] { return TurnQueue<Job>::Duration(now_.load()); };
    }

    std::promise<void> firstTaken_, goOn_;
    std::shared_future<void> mayGoOn_ = goOn_.get_future().share();
    std::atomic<std::int64_t> now_ = 0;
    std::atomic<std::size_t> ran_ = 0;
    TurnQueue<Job> queue_;
};

TurnLimits Limits(std::size_t capacity, milliseconds batchTime, milliseconds leastTurn = {},
                  std::size_t batchJobsOfOwner = 1000) {
    return {capacity, batchTime, batchJobsOfOwner, leastTurn, 0, batchTime};
}

std::vector<Job> JobsOf(const std::string& owner, int count, int milliseconds = 1,
                        int standing = 1) {
    std::vector<Job> jobs;
    for (int i = 1; i <= count; ++i) jobs.push_back({owner, i, milliseconds, standing});
    return jobs;
}

TEST(TurnQueue, ANewcomerWaitsForOneJobOfEachOwnerWhoFloodsAndABatchForItsTime) {
    HeldQueue queue(Limits(1024, milliseconds(5)));
    constexpr int kFlooders = 32;
    for (int i = 0; i < kFlooders; ++i) queue.Offer(JobsOf("f" + std::to_string(i) + "-", 8));
    // It comes in the flood's second round, whose owners have had a millisecond each.
    int ran = 0;
    queue.whileRunning = [&](const Job&) {
        if (++ran == kFlooders + 8) queue.Offer({{"h", 1}});
    };
    queue.GoOn(1 + kFlooders * 8 + 1);

    const auto done = queue.Done();
    const auto newcomer = std::ranges::find(done, "h1") - done.begin();
    EXPECT_LE(newcomer, 1 + 2 * kFlooders) << "after the second round";
    for (std::ptrdiff_t i = 0; i < newcomer; ++i) {
        EXPECT_FALSE(done[i].ends_with("-3")) << "before " << done[i];
    }
    for (const auto& batch : queue.batches) {
        EXPECT_LE(batch.size(), 1 + 5 + 1) << "the held job, 5 ms and the one that passes them";
    }
}

// The flood's owners are of one block, as the addresses of one provider: it takes one turn in each
// round of the blocks, and its owners take theirs within it.
TEST(TurnQueue, ANewcomerWaitsForOneJobOfABlockThatFloodsFromManyOwners) {
    HeldQueue queue(Limits(1024, milliseconds(5)), FirstLetter);
    constexpr int kFlooders = 32;
    for (int i = 0; i < kFlooders; ++i) queue.Offer(JobsOf("f" + std::to_string(i) + "-", 8));
    int ran = 0;
    queue.whileRunning = [&](const Job&) {
        if (++ran == kFlooders + 8) queue.Offer({{"h", 1}, {"g", 1}});
    };
    queue.GoOn(1 + kFlooders * 8 + 2);

    const auto done = queue.Done();
    const auto newcomer = std::ranges::find(done, "h1") - done.begin();
    EXPECT_LE(newcomer, kFlooders + 8 + 1) << "after the job under way and one of the flood's";
    EXPECT_EQ(done[newcomer + 1], "g1");
    for (std::ptrdiff_t i = 0; i < newcomer; ++i) {
        EXPECT_FALSE(done[i].ends_with("-3")) << "the flood's owners in a round: " << done[i];
    }
}

// A provider's block where proven players ask, among the blocks of a flood that have proved
// nothing: a block of standing 3 takes three times their share of the thread, and holds three
// times their places before it is the one that a newcomer's job turns away.
TEST(TurnQueue, ABlockTakesAsManyTimesTheShareAndThePlacesAsItsStanding) {
    struct Case {
        int standing;
        std::vector<std::string> start;
        std::string turnedAway;
    };
    for (const auto& [standing, start, turnedAway] : {
             Case{1, {"x0", "f1", "g1", "h1", "f2", "g2", "h2", "f3", "g3", "h3"}, "hc1"},
             Case{3, {"x0", "f1", "g1", "h1", "h2", "h3", "f2", "g2", "h4", "h5"}, "gb1"},
         }) {
        HeldQueue turns(Limits(1024, milliseconds(100)), FirstLetter);
        turns.Offer(JobsOf("f", 6, 3));
        turns.Offer(JobsOf("g", 6, 3));
        turns.Offer(JobsOf("h", 6, 3, standing));
        turns.GoOn();
        const auto done = turns.Done();
        EXPECT_EQ(std::vector(done.begin(), done.begin() + 10), start) << "standing " << standing;

        HeldQueue places(Limits(7, milliseconds(100)), FirstLetter);
        places.Offer({{"fa", 1}, {"fb", 1}, {"ga", 1}, {"gb", 1}});
        places.Offer({{"ha", 1, 1, standing}, {"hb", 1, 1, standing}, {"hc", 1, 1, standing}});
        places.Offer({{"n", 1}});
        places.GoOn();
        EXPECT_EQ(places.refused, std::vector{turnedAway}) << "standing " << standing;
    }
}

// A flood from a few addresses of a block that stands as high as the newcomer's, holding nearly
// every place, and a block that holds a few: each of its newcomers takes a place of the flood's.
// And once the flood's block has earned its standing by a few jobs, the many that earned nothing,
// as logins that keep being refused, weigh as a stranger's: they cannot hold 16 times the places
// of a block whose players have not yet proved themselves.
TEST(TurnQueue, ABlockThatHoldsAFewKeepsItsPlacesAgainstOneThatHoldsHundreds) {
    struct Case {
        int floodStanding, ownStanding;
    };
    for (const auto& [floodStanding, ownStanding] : {Case{16, 16}, Case{1, 1}}) {
        HeldQueue queue(Limits(300, milliseconds(100)), FirstLetter);
        for (const char* owner : {"fa", "fb", "fc", "fd"}) {
            queue.Offer(JobsOf(owner, 72, 1, floodStanding));
        }
        // The flood's one job that shows what its block has proved.
        queue.Offer({{"fe", 1, 1, 16}});
        std::vector<Job> newcomers;
        for (int i = 0; i < 24; ++i) {
            newcomers.push_back({"h" + std::to_string(i) + "-", 1, 1, ownStanding});
        }
        queue.Offer(newcomers);
        queue.GoOn();
        const auto isNewcomers = [](const std::string& name) { return name.starts_with('h'); };
        EXPECT_EQ(std::ranges::count_if(queue.refused, isNewcomers), 0)
            << "the flood's jobs at " << floodStanding << ", the newcomers' at " << ownStanding;
        EXPECT_EQ(queue.refused.size(), 4 * 72 + 1 + 24 - 300U);
    }
}

TEST(TurnQueue, ABatchEndsBeforeAnOwnersJobPastItsShare) {
    HeldQueue queue(Limits(1024, milliseconds(100), {}, 2));
    queue.Offer({{"a", 1}, {"a", 2}, {"a", 3}, {"b", 1}});
    queue.GoOn();
    const std::vector<std::vector<std::string>> expected{{"x0", "a1", "b1", "a2"}, {"a3"}};
    EXPECT_EQ(queue.batches, expected);
}

TEST(TurnQueue, ABatchLastsAMultipleOfTheLastClosingBetweenItsLeastAndItsLongest) {
    struct Case {
        int closing;
        std::size_t jobs;
    };
    for (const Case& c : {Case{0, 5}, Case{2, 5}, Case{10, 20}, Case{100, 30}}) {
        TurnLimits limits = Limits(1024, milliseconds(5));
        limits.batchPerClosing = 2;
        limits.longestBatch = milliseconds(30);
        HeldQueue queue(limits);
        queue.closingMilliseconds = c.closing;
        queue.Offer(JobsOf("a", 100));
        queue.GoOn();
        ASSERT_GE(queue.batches.size(), 3U);
        // The first batch follows no closing, and takes the held job and the least time.
        EXPECT_EQ(queue.batches[0].size(), 1 + 5U);
        EXPECT_EQ(queue.batches[1].size(), c.jobs) << "after closings of " << c.closing << " ms";
        EXPECT_EQ(queue.batches[2].size(), c.jobs) << "after closings of " << c.closing << " ms";
    }
}

TEST(TurnQueue, OwnersTakeTurnsByTheTimeTheirJobsTakeEachAtLeastTheLeastTurn) {
    struct Case {
        int quickMilliseconds, leastTurn;
        std::vector<std::string> start;
    };
    for (const Case& c :
         {Case{1, 0, {"slow1", "quick1", "quick2", "quick3", "quick4", "slow2", "quick5"}},
          Case{0, 2, {"slow1", "quick1", "quick2", "slow2", "quick3", "quick4", "slow3"}}}) {
        HeldQueue queue(Limits(1024, milliseconds(100), milliseconds(c.leastTurn)));
        queue.Offer(JobsOf("slow", 4, 4));
        queue.Offer(JobsOf("quick", 10, c.quickMilliseconds));
        queue.GoOn();
        const auto done = queue.Done();
        EXPECT_EQ(std::vector(done.begin() + 1, done.begin() + 1 + c.start.size()), c.start)
            << "with a least turn of " << c.leastTurn << " ms";
    }
}

TEST(TurnQueue, JobsOfNobodyGoFirstAndEachOwnersKeepTheirOrder) {
    HeldQueue queue(Limits(1024, milliseconds(100)));
    queue.Offer({{"a", 1}, {"a", 2}, {"", 1}, {"b", 1}, {"", 2}});
    queue.GoOn();
    EXPECT_EQ(queue.Done(), (std::vector<std::string>{"x0", "1", "2", "a1", "b1", "a2"}));
}

TEST(TurnQueue, AFullQueueTurnsAwayTheLatestJobOfWhoeverHoldsTheMost) {
    HeldQueue queue(Limits(4, milliseconds(100)));
    queue.Offer({{"a", 1}, {"a", 2}, {"a", 3}, {"b", 1}, {"c", 1}, {"a", 4}, {"d", 1}});
    queue.GoOn();
    // c1 takes the place of a3, a4 is turned away itself, and d1 takes the place of a2.
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a3", "a4", "a2"}));
    EXPECT_EQ(queue.Done(), (std::vector<std::string>{"x0", "a1", "b1", "c1", "d1"}));
}

TEST(TurnQueue, WhoHoldsTheMostIsCountedAfterTheJobsThatRan) {
    HeldQueue queue(Limits(4, milliseconds(100)));
    queue.Offer({{"b", 1}, {"b", 2}, {"a", 1}, {"a", 2}});
    queue.whileRunning = [&](const Job& job) {
        // Once b1 is taken, a holds the most, and loses its latest to c's second.
        if (job.Name() == "b1") queue.Offer({{"c", 1}, {"c", 2}});
    };
    queue.GoOn(6);
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a2"}));
    EXPECT_EQ(queue.Done(), (std::vector<std::string>{"x0", "b1", "a1", "c1", "b2", "c2"}));
}

// A flood from ever-new owners of one block, each asking once: newcomers from other blocks take
// the places of its jobs, and it then turns away its own.
TEST(TurnQueue, AFullQueueTurnsAwayFromTheBlockThatHoldsTheMost) {
    HeldQueue queue(Limits(4, milliseconds(100), milliseconds(1)), FirstLetter);
    queue.Offer({{"fa", 1}, {"fb", 1}, {"fc", 1}, {"fd", 1}, {"h", 1}});
    queue.Offer({{"fe", 1}, {"ff", 1}, {"fg", 1}, {"k", 1}, {"fh", 1}});
    queue.GoOn();
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"fd1", "fc1", "fe1", "ff1", "fg1", "fb1"}));
    // Each job turned away cost the block a turn, so that it goes last.
    EXPECT_EQ(queue.Done(), (std::vector<std::string>{"x0", "h1", "k1", "fa1", "fh1"}));
}

// Many owners of one job each: the one who took the least of the thread keeps its place.
TEST(TurnQueue, AmongOwnersWhoHoldAsManyTheOneWhoTookTheMostIsTurnedAway) {
    HeldQueue queue(Limits(3, milliseconds(100)));
    queue.Offer({{"b", 1, 1}, {"a", 1, 9}, {"c", 1, 0}});
    queue.whileRunning = [&](const Job& job) {
        // h has never run, b a little and a much; d comes to a full queue.
        if (job.Name() == "c1") queue.Offer({{"a", 2}, {"b", 2}, {"h", 1}, {"d", 1}});
    };
    queue.GoOn(7);
    EXPECT_EQ(queue.refused, (std::vector<std::string>{"a2"}));
    EXPECT_EQ(queue.Done(), (std::vector<std::string>{"x0", "b1", "a1", "c1", "h1", "d1", "b2"}));
}

// A flood from more owners than there are places, each asking again at once when turned away: h,
// who took more of the thread than any of them once, keeps its place once they have.
TEST(TurnQueue, OwnersWhoAreTurnedAwayAndAskAgainAtOnceCannotTurnAwayOneWhoAsksForLittle) {
    HeldQueue queue(Limits(2, milliseconds(100), milliseconds(1)));
    queue.Offer({{"h", 1, 2}, {"t", 1, 0}});
    int round = 0;
    const auto flood = [&] {
        ++round;
        for (const char* owner : {"k", "m", "g"}) queue.Offer({{owner, round}});
    };
    queue.whileRunning = [&](const Job& job) {
        if (job.Name() == "t1") {
            queue.Offer({{"f", 1}, {"g", 1}});
            for (int i = 0; i < 4; ++i) flood();
        }
        if (job.Name() == "f1") {
            queue.Offer({{"k", 9}});
            queue.Offer({{"h", 2}});
            for (int i = 0; i < 4; ++i) flood();
        }
    };
    queue.GoOn(6);
    EXPECT_EQ(std::ranges::count(queue.refused, "h2"), 0);
    EXPECT_EQ(std::ranges::count(queue.Done(), "h2"), 1);
}

}  // namespace
}  // namespace dravelin::server
