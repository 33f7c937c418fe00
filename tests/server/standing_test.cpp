#include "server/core/standing.h"

#include <gtest/gtest.h>

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;

const UtcTime kStart = UtcTime(std::chrono::hours(24 * 365 * 50));

TEST(Standing, CountsTheDistinctPlayersOfABlockOfLateUpToItsMost) {
    Standing standing(4, 10min);
    EXPECT_EQ(standing.Of("a", kStart), 1) << "nothing proved";
    standing.Note("a", "ann", kStart);
    standing.Note("a", "ann", kStart + 1min);
    standing.Note("a", "bob", kStart + 2min);
    standing.Note("b", "cid", kStart + 2min);
    standing.Note("a", "", kStart + 2min);
    EXPECT_EQ(standing.Of("a", kStart + 3min), 3) << "ann once, and bob";
    EXPECT_EQ(standing.Of("b", kStart + 3min), 2);
    for (const char* player : {"cid", "dan", "eve"}) standing.Note("a", player, kStart + 4min);
    EXPECT_EQ(standing.Of("a", kStart + 5min), 4) << "at most";
    // The latest three stay, ann's and bob's proofs let go for them, and count for ten minutes.
    EXPECT_EQ(standing.Of("a", kStart + 13min), 4);
    EXPECT_EQ(standing.Of("a", kStart + 14min), 1);
}

TEST(Standing, PastSoManyBlocksKeepsThoseThatProvedSomethingLast) {
    Standing standing(16, 10min, 4);
    for (int i = 0; i < 4; ++i)
        standing.Note(std::to_string(i), "p" + std::to_string(i), kStart + i * 1s);
    standing.Note("new", "q", kStart + 10s);
    EXPECT_EQ(standing.Of("0", kStart + 10s), 1);
    EXPECT_EQ(standing.Of("1", kStart + 10s), 1);
    for (const char* kept : {"2", "3", "new"})
        EXPECT_EQ(standing.Of(kept, kStart + 10s), 2) << kept;
}

// Accounts of one's own, each proved from many blocks, raise only the last two of them: the blocks
// of a flood cannot each buy the full standing with the same few accounts.
TEST(Standing, APlayerCountsOnlyInTheTwoBlocksWhereItProvedItselfLast) {
    Standing standing(16, 1h);
    for (int account = 0; account < 15; ++account) {
        for (const char* block : {"f1", "f2", "f3", "f4"}) {
            standing.Note(block, "own" + std::to_string(account), kStart);
        }
    }
    // A player at home and on its phone, back home, counts in both.
    standing.Note("home", "ann", kStart + 1min);
    standing.Note("phone", "ann", kStart + 1min + 1s);
    standing.Note("home", "ann", kStart + 1min + 2s);
    struct Case {
        const char* block;
        int standing;
    };
    for (const auto& c :
         {Case{"f1", 1}, {"f2", 1}, {"f3", 16}, {"f4", 16}, {"home", 2}, {"phone", 2}}) {
        EXPECT_EQ(standing.Of(c.block, kStart + 2min), c.standing) << c.block;
    }
    standing.Note("f1", "ann", kStart + 3min);
    EXPECT_EQ(standing.Of("phone", kStart + 3min), 1) << "the earlier of its two is let go";
    EXPECT_EQ(standing.Of("home", kStart + 3min), 2);
    EXPECT_EQ(standing.Of("f1", kStart + 3min), 2);
}

}  // namespace
}  // namespace dravelin::server
