#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/animation/curve.h"

namespace dravelin {

struct ClipTrack {
    ClipChannel channel;
    std::vector<CurveKey> keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A clip as it is authored, in code or in a keyframe file (see clip_file.h).
struct ClipSource {
    /// Seconds. 0 means up to the last key or event.
    float duration = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

/// The same motion with left and right swapped.
ClipSource MirrorClip(ClipSource source);

/// Keyframed motion, ready to play. It never changes, so any number of players can share it.
class Clip {
public:
    /// Throws `std::invalid_argument` when keys are missing, out of order or outside the clip.
    explicit Clip(ClipSource source);

    const ClipSource& Source() const { return source_; }
    float Duration() const { return source_.duration; }
    bool Loops() const { return source_.loop; }

    /// Writes each track's value to the entry of `pose` that `slots` names for it. Past its end a
    /// clip starts over or holds.
    void Sample(double time, std::span<const std::size_t> slots, RigPose& pose) const;

    /// Appends the events later than `from` and not later than `to`, lap after lap. A negative
    /// `from` takes in those at the very start.
    void CollectEvents(double from, double to, std::vector<const ClipEvent*>& events) const;

private:
    void TabulateRotations();

    ClipSource source_;
    std::vector<Curve> curves_;

    // Sines and cosines cost more than all the rest, so rotations are worked out beforehand: a row
    // of quaternions for each moment, a column for each of the tabulated tracks.
    std::vector<std::size_t> tabulatedTracks_;
    std::vector<std::size_t> otherTracks_;
    std::vector<Vec4> table_;
    int intervals_ = 1;
};

using ClipRef = std::shared_ptr<const Clip>;

inline ClipRef MakeClip(ClipSource source) { return std::make_shared<Clip>(std::move(source)); }

/// A clip whose tracks have been given their places in a list of channels.
class ClipMotion {
public:
    /// Moves nothing.
    ClipMotion() = default;
    /// Adds to `channels` those of the clip that it lacks.
    ClipMotion(ClipRef clip, std::vector<ClipChannel>& channels);

    /// Leaves the channels that the clip does not key as they are.
    void Sample(double time, RigPose& pose) const {
        if (clip_) clip_->Sample(time, slots_, pose);
    }

private:
    ClipRef clip_;
    std::vector<std::size_t> slots_;
};

}  // namespace dravelin
