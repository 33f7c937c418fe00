/*
 * Gives the system's time or, after `Set`, one counted from frames at 60 per second; `skipped_` is
 * added to both.
 */
#include "platform/system/clock.h"

#include <ctime>

namespace dravelin {
namespace {

using std::chrono::microseconds;

microseconds TimeInFrames() {
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;
    return std::chrono::duration_cast<microseconds>(Frames(Time::Frame()));
}

}  // namespace

UtcTime Clock::UtcNow() const {
    if (replacement_) return replacement_->atFrameZero + TimeInFrames() + skipped_;
    return std::chrono::floor<microseconds>(std::chrono::system_clock::now()) + skipped_;
}

LocalTime Clock::LocalNow() const { return LocalTime(UtcNow().time_since_epoch() + UtcOffset()); }

std::chrono::seconds Clock::UtcOffset() const {
    if (replacement_) return replacement_->utcOffset;
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNow());
    std::tm local{};
    return std::chrono::seconds(localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

void Clock::Set(UtcTime now, std::chrono::seconds utcOffset) {
    // Frames already run are subtracted so that `UtcNow` gives exactly `now` at first: at frame
    // 120, `atFrameZero` lies two seconds earlier.
    replacement_ = {now - TimeInFrames(), utcOffset};
    skipped_ = {};
}

}  // namespace dravelin
