#pragma once

#include <chrono>
#include <optional>

#include "platform/scene/engine.h"

namespace dravelin {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// The date and time of day. It is the system's until it is replaced.
class Clock : public Service {
public:
    UtcTime UtcNow() const;
    LocalTime LocalNow() const;
    /// Local time minus UTC.
    std::chrono::seconds UtcOffset() const;

    /// From here on the clock starts at `now` and moves only with the frames, so a run repeats.
    void Set(UtcTime now, std::chrono::seconds utcOffset = {});
    /// Lets time pass without frames, as it does while the game is in the background.
    void Advance(std::chrono::microseconds time) { skipped_ += time; }

private:
    struct Replacement {
        UtcTime atFrameZero;
        std::chrono::seconds utcOffset;
    };

    std::optional<Replacement> replacement_;
    std::chrono::microseconds skipped_{0};
};

}  // namespace dravelin
