/*
 * Feeds made-up hours of memory use to MemoryTrend and checks which of them it reports as growth.
 * A curve is a function from the second to megabytes; GrowthOf samples it and returns the verdict,
 * which is empty when nothing grows.
 */
#include "support/soak/memory_trend.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace dravelin {
namespace {

// One sample a game second for an hour, of which the first quarter is warm-up.
constexpr double kSeconds = 3600, kWarmUp = kSeconds / 4;

std::optional<std::string> GrowthOf(const std::function<double(double)>& megabytes) {
    MemoryTrend trend(kWarmUp);
    for (double second = 0; second < kSeconds; ++second) trend.Add(second, megabytes(second));
    return trend.Growth();
}

// A saw tooth of 40 MB between menus and matches, once every five minutes.
double Screens(double second) { return 40 * (std::fmod(second, 300) < 150 ? 0 : 1); }

TEST(MemoryTrend, TellsALeakFromCachesThatFill) {
    struct Case {
        const char* name;
        std::function<double(double)> megabytes;
        bool growing;
    };
    // The drift adds 12 MB over the whole hour, the leak 120 MB. In the last case use falls from
    // about 530 MB to 130 MB at the end of the warm-up and climbs back to 220 MB plus the saw
    // tooth. It stays below its early peak, so a comparison with the warm-up would miss the leak.
    const Case cases[] = {
        {"flat between screens", [](double s) { return 100 + Screens(s); }, false},
        {"a cache that fills in the warm-up",
         [](double s) { return 100 + Screens(s) + std::min(s, kWarmUp) / 5; }, false},
        {"one late cache of 60 MB", [](double s) { return 100 + Screens(s) + (s > 2000 ? 60 : 0); },
         false},
        {"allocator drift of 12 MB", [](double s) { return 100 + Screens(s) + s / kSeconds * 12; },
         false},
        {"a leak of 2 MB a minute", [](double s) { return 100 + Screens(s) + s / 30; }, true},
        {"a leak after a dear warm-up",
         [](double s) { return (s < kWarmUp ? 500 : 100) + Screens(s) + s / 30; }, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GrowthOf(c.megabytes).has_value(), c.growing) << c.name;
    }
}

TEST(MemoryTrend, NeedsSamplesAfterTheWarmUp) {
    MemoryTrend trend(kWarmUp);
    trend.Add(0, 100);
    // This is the one sample after the warm-up, so even a jump of 800 MB makes no trend, though it
    // still sets the peak.
    trend.Add(kWarmUp + 1, 900);
    EXPECT_FALSE(trend.Growth());
    EXPECT_EQ(trend.PeakMegabytes(), 900);
}

}  // namespace
}  // namespace dravelin
