#pragma once

#include "platform/math/random.h"
#include "platform/scene/time.h"

// Steps that screens of the automatic test mode share.

namespace dravelin {

/// A screen with no way on leaves by its back button in 5 of 100 steps, about once in 20 frames.
inline bool AutoplayLeavesNow() {
    constexpr int kLeavePercent = 5;
    return Random().Range(0, 100) < kLeavePercent;
}

/// How a popup waits in the automatic test mode before it answers itself, as someone who reads it
/// would: a random 2 to 4 s of unscaled time, drawn anew for every answer.
class AutoplayAnswerDelay {
public:
    /// Counts one frame. True in the frame in which the wait ends.
    bool Elapsed() {
        if (left_ < 0) left_ = Random().Range(kShortest, kLongest);
        left_ -= Time::Delta(TimeBase::Unscaled);
        if (left_ > 0) return false;
        left_ = -1;
        return true;
    }

private:
    static constexpr float kShortest = 2, kLongest = 4;

    float left_ = -1;
};

}  // namespace dravelin
