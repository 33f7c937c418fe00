/*
 * Collects memory samples and judges whether use keeps rising. Add counts each sample towards the
 * peak but keeps only those from the end of the warm-up on; Growth compares the extremes of three
 * equal runs of them, in order of arrival.
 */
#include "support/soak/memory_trend.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

namespace dravelin {
namespace {

constexpr double kLeastToleranceMegabytes = 8;
constexpr double kToleranceShareOfPeak = 0.025;

}  // namespace

void MemoryTrend::Add(double gameSeconds, double megabytes) {
    peak_ = std::max(peak_, megabytes);
    if (gameSeconds >= warmUpSeconds_) settled_.push_back(megabytes);
}

double MemoryTrend::ToleranceMegabytes(double firstPeak) {
    // The fixed floor rules up to a first peak of 320 MB; beyond it the share does, so 1000 MB
    // allows 25 MB.
    return std::max(kLeastToleranceMegabytes, firstPeak * kToleranceShareOfPeak);
}

std::optional<std::string> MemoryTrend::Growth() const {
    // The division drops up to two of the newest samples: of 11, the last two are ignored.
    const std::size_t third = settled_.size() / 3;
    if (third == 0) return std::nullopt;
    const std::span<const double> all(settled_);
    std::array<double, 3> lows{}, highs{};
    for (std::size_t part = 0; part < 3; ++part) {
        const auto [low, high] = std::ranges::minmax(all.subspan(part * third, third));
        lows[part] = low;
        highs[part] = high;
    }
    const double tolerance = ToleranceMegabytes(highs[0]);
    const auto rises = [tolerance](const std::array<double, 3>& values) {
        // With a tolerance of 10, 400, 415, 430 rises, but 400, 430, 435 does not.
        return values[1] - values[0] > tolerance && values[2] - values[1] > tolerance;
    };
    if (!rises(lows) || !rises(highs)) return std::nullopt;
    return fmt::format(
        "memory keeps growing after the warm-up: at the least {:.0f}, {:.0f}, {:.0f} MB and at "
        "the most {:.0f}, {:.0f}, {:.0f} MB in its thirds, each step beyond {:.0f} MB",
        lows[0], lows[1], lows[2], highs[0], highs[1], highs[2], tolerance);
}

}  // namespace dravelin
