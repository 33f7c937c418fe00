#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dravelin {

/// Tells memory that keeps growing from caches that fill. Resident memory rises while caches,
/// pools and the allocator's arenas fill, and then holds; a leak goes on rising. So the samples of
/// the warm-up are left out and the rest fall in thirds. Memory grows when both the lowest and the
/// highest sample rise from the first third to the second and again from the second to the last,
/// each time by more than the tolerance. The lowest is the floor under every screen, the highest
/// the dearest screen; a cache that fills late lifts them once, a leak again and again.
class MemoryTrend {
public:
    /// Samples before `warmUpSeconds` of game time count for the peak only.
    explicit MemoryTrend(double warmUpSeconds) : warmUpSeconds_(warmUpSeconds) {}

    void Add(double gameSeconds, double megabytes);

    double PeakMegabytes() const { return peak_; }
    /// Why memory counts as growing, or nothing. Needs three samples after the warm-up.
    std::optional<std::string> Growth() const;

    /// Allows for the drift of the allocator: freed memory that it keeps.
    static double ToleranceMegabytes(double firstPeak);

private:
    double warmUpSeconds_;
    double peak_ = 0;
    std::vector<double> settled_;
};

}  // namespace dravelin
