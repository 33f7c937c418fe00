#pragma once

#include <chrono>

namespace dravelin {

/// Keeps frames of `kFrameSeconds` in step with real time.
class FramePacer {
public:
    using Seconds = std::chrono::duration<double>;

    /// Time beyond this is dropped: the game slows down, and never falls further and further
    /// behind.
    static constexpr int kMaxFramesPerPicture = 5;

    void AddTime(Seconds elapsed);
    /// Zero when the next picture is due.
    Seconds TimeToWait(int picturesPerSecond) const;
    /// How many frames to run for a picture that is due; at least one.
    int TakeFrames();

private:
    double framesOwed_ = 0;
};

}  // namespace dravelin
