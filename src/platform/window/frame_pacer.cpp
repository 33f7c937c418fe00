#include "platform/window/frame_pacer.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace dravelin {
namespace {

/// A frame may run this much of its length early. The slack swallows the jitter of a 60 Hz screen,
/// which would otherwise show as pictures with no frame and pictures with two.
constexpr double kLead = 0.25;

}  // namespace

void FramePacer::AddTime(Seconds elapsed) {
    framesOwed_ =
        std::min<double>(framesOwed_ + elapsed.count() / kFrameSeconds, kMaxFramesPerPicture);
}

FramePacer::Seconds FramePacer::TimeToWait(int picturesPerSecond) const {
    const double frames = std::clamp<double>(1 / (kFrameSeconds * std::max(picturesPerSecond, 1)),
                                             1, kMaxFramesPerPicture);
    return Seconds(std::max(frames - kLead - framesOwed_, 0.0) * kFrameSeconds);
}

int FramePacer::TakeFrames() {
    // A picture is due once it lacks no more than the lead, so that lead counts as owed here too:
    // otherwise a picture meant to carry two frames would carry one, and come twice as often.
    const int frames = std::max(static_cast<int>(framesOwed_ + kLead), 1);
    framesOwed_ -= frames;
    return frames;
}

}  // namespace dravelin
