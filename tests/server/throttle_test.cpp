/*
 * Tests that a throttle with little room stays bounded under a flood of keys and still remembers
 * the ones that matter. Both tests send a table of 64 places ten times as many keys and then ask
 * which counts are left. The time is passed to each call, so windows end without any waiting.
 */
#include "server/core/throttle.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "server/core/refusal.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;

constexpr AttemptLimit kAccounts{"accounts", 3, 1h};
constexpr AttemptLimit kFailures{"failures", 5, 5min, true};
constexpr std::size_t kRoom = 64;

// Asking is itself an attempt: a call that returns false has gone through Count. A Refusal with
// some other code also gives false.
bool IsRefused(Throttle& throttle, const AttemptLimit& limit, const std::string& who, UtcTime now) {
    try {
        throttle.Count(limit, who, now);
        return false;
    } catch (const Refusal& refusal) {
        return refusal.error.Error == BackendError::kTooManyAttempts;
    }
}

TEST(Throttle, AFullTableStillCountsEveryNewcomerAndForgetsOnlyTheLeastUsed) {
    Throttle throttle(kRoom);
    const UtcTime now{};
    // A regular fills the table first and uses up its limit; then a flood of one-time keys.
    for (int i = 0; i < 3; ++i) throttle.Count(kAccounts, "regular", now);
    for (int i = 0; i < 10 * static_cast<int>(kRoom); ++i) {
        EXPECT_FALSE(IsRefused(throttle, kAccounts, fmt::format("flood {}", i), now)) << i;
    }
    EXPECT_EQ(throttle.Attempts(kAccounts, "flood 639", now), 1) << "the newest is counted";
    EXPECT_EQ(throttle.Attempts(kAccounts, "flood 0", now), 0) << "the memory is bounded";
    // Three attempts were counted before the flood, so this fourth one goes over the limit of 3
    // only if they were kept.
    EXPECT_TRUE(IsRefused(throttle, kAccounts, "regular", now)) << "the most used stays";
}

TEST(Throttle, FailedPasswordsOutlastAFloodOfOtherWindows) {
    Throttle throttle(kRoom);
    const UtcTime now{};
    for (int i = 0; i < 4; ++i) throttle.Add(kFailures, "ann from 203.0.113.9", now);
    throttle.Add(kFailures, "bob from 203.0.113.9", now);
    for (int i = 0; i < 10 * static_cast<int>(kRoom); ++i) {
        throttle.Add(kAccounts, fmt::format("2001:db8:0:{:x}::/64", i), now);
    }
    EXPECT_EQ(throttle.Attempts(kFailures, "ann from 203.0.113.9", now), 4);
    EXPECT_EQ(throttle.Attempts(kFailures, "bob from 203.0.113.9", now), 1);
    // Ended windows go before any running one, failed passwords included.
    const UtcTime later = now + 10min;
    // Ten minutes end the 5-minute windows of ann and bob, while those of an hour still run. The
    // guesses are as many as the table has room for.
    for (int i = 0; i < static_cast<int>(kRoom); ++i) {
        throttle.Add(kFailures, fmt::format("guess {}", i), later);
    }
    EXPECT_EQ(throttle.Attempts(kFailures, "guess 0", later), 1);
    EXPECT_EQ(throttle.Attempts(kFailures, "guess 63", later), 1);
}

}  // namespace
}  // namespace dravelin::server
