#pragma once

#include <cstdint>

namespace dravelin {

/// Game logic always advances by this much real time, however fast pictures are drawn.
inline constexpr float kFrameSeconds = 1.0f / 60;
/// The length of a physics step in scaled time.
inline constexpr float kPhysicsStepSeconds = 1.0f / 60;

/// Scaled time slows and stops with the time scale; unscaled time never does.
enum class TimeBase { Scaled, Unscaled };

/// Time as the running frame sees it. It is counted in frames, never read from a clock.
class Time {
public:
    /// The length of this frame, or of the physics step while one runs.
    static float Delta(TimeBase base = TimeBase::Scaled);
    /// Seconds since the start of the run.
    static double Now(TimeBase base = TimeBase::Scaled);
    /// 0 before the first frame.
    static std::int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame on. Negative values count as 0.
    static void SetScale(float scale);
};

}  // namespace dravelin
