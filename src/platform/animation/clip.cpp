/*
 * Turns authored keyframes into a form that is quick to sample. The constructor settles the
 * duration, validates, sorts the events and builds one curve for each track; rotations without a
 * step are then baked into a table. Sample reads that table and asks the curves for the remaining
 * tracks, while CollectEvents walks the sorted events lap by lap. ClipMotion links the order of a
 * clip's tracks to a channel list shared with other clips, so all of them can write to one pose.
 */
#include "platform/animation/clip.h"

#include <stdexcept>

#include <fmt/core.h>

namespace dravelin {
namespace {

constexpr float kTableRowsPerSecond = 60;
// Also bounds the table: 600 seconds at 60 rows a second make 36001 rows.
constexpr float kLongestSeconds = 600;

float LastMoment(const ClipSource& source) {
    float last = 0;
    for (const ClipTrack& track : source.tracks) {
        for (const CurveKey& key : track.keys) last = std::max(last, key.time);
    }
    for (const ClipEvent& event : source.events) last = std::max(last, event.time);
    return last;
}

void Require(bool holds, std::string_view subject, std::string_view fault) {
    if (!holds) throw std::invalid_argument(fmt::format("{} {}", subject, fault));
}

void Validate(const ClipSource& source) {
    Require(source.duration >= 0 && source.duration <= kLongestSeconds, "the duration",
            "is negative or absurdly long");
    const auto isInside = [&source](float time) { return time >= 0 && time <= source.duration; };
    for (const auto& [channel, keys] : source.tracks) {
        Require(!keys.empty(), channel.target, "has no keys");
        float previous = -1;
        for (const CurveKey& key : keys) {
            Require(isInside(key.time), channel.target, "has a key outside the clip");
            // Keys closer than kSameMoment are refused too, so a curve never divides by a
            // vanishing span. Starting from -1 lets the first key lie at 0.
            Require(key.time > previous + kSameMoment, channel.target, "has keys out of order");
            previous = key.time;
        }
    }
    for (const ClipEvent& event : source.events) {
        Require(isInside(event.time), event.name, "lies outside the clip");
    }
}

Vec4 PackRotation(Vec3 angles) {
    const Quat rotation = FromEuler(angles);
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// A table would smear a step over the time between two rows.
bool CanTabulate(const ClipTrack& track) {
    return track.channel.kind == ChannelKind::Rotation &&
           std::ranges::find(track.keys, Ease::Step, &CurveKey::ease) == track.keys.end();
}

}  // namespace

ClipSource MirrorClip(ClipSource source) {
    for (auto& [channel, keys] : source.tracks) {
        channel = MirrorChannel(channel);
        for (CurveKey& key : keys) key.value = MirrorValue(channel.kind, key.value);
    }
    return source;
}

Clip::Clip(ClipSource source) : source_(std::move(source)) {
    // Must come before Validate, which measures keys and events against the final duration.
    if (source_.duration == 0) source_.duration = LastMoment(source_);
    Validate(source_);
    // A single pose has no length to loop over.
    if (source_.duration <= kSameMoment) source_.loop = false;
    std::ranges::stable_sort(source_.events, {}, &ClipEvent::time);

    // Both lists hold indexes that are valid for curves_, source_.tracks and the slots given to
    // Sample alike.
    for (const ClipTrack& track : source_.tracks) {
        (CanTabulate(track) ? tabulatedTracks_ : otherTracks_).push_back(curves_.size());
        curves_.emplace_back(track.keys, Loops() ? Duration() : 0);
    }
    TabulateRotations();
}

void Clip::TabulateRotations() {
    // A clip of 0.6 seconds gets 36 intervals and 37 rows. A single pose still gets one interval,
    // so Sample has two rows to read.
    intervals_ = std::max(1, static_cast<int>(std::lround(Duration() * kTableRowsPerSecond)));
    const std::size_t columns = tabulatedTracks_.size();
    for (int row = 0; row <= intervals_; ++row) {
        for (const std::size_t track : tabulatedTracks_) {
            const Vec4 rotation = PackRotation(curves_[track].At(Duration() * row / intervals_));
            // A quaternion and its negative are the same rotation. Each one takes the sign nearer
            // to the row above in its column, or blending two rows would turn the long way round.
            const bool flipped = row > 0 && glm::dot(rotation, table_[table_.size() - columns]) < 0;
            table_.push_back(flipped ? -rotation : rotation);
        }
    }
}

void Clip::Sample(double time, std::span<const std::size_t> slots, RigPose& pose) const {
    // Wrapping in double, before narrowing, keeps late times precise. The floor handles negative
    // times as well: -0.1 in a loop of 0.6 becomes 0.5.
    if (Loops()) time -= std::floor(time / Duration()) * Duration();
    const float moment = std::clamp(static_cast<float>(time), 0.0f, Duration());

    const float place = moment > 0 ? moment / Duration() * intervals_ : 0;
    // At the very end place equals intervals_; the last interval is used with between at 1, so
    // cell[columns] stays inside the table.
    const int row = std::min(static_cast<int>(place), intervals_ - 1);
    const float between = place - row;
    const std::size_t columns = tabulatedTracks_.size();
    const Vec4* cell = table_.data() + row * columns;
    for (const std::size_t track : tabulatedTracks_) {
        pose[slots[track]] = Lerp(cell[0], cell[columns], between);
        ++cell;
    }

    for (const std::size_t track : otherTracks_) {
        const Vec3 value = curves_[track].At(moment);
        const bool turns = source_.tracks[track].channel.kind == ChannelKind::Rotation;
        pose[slots[track]] = turns ? PackRotation(value) : Vec4(value, 0);
    }
}

void Clip::CollectEvents(double from, double to, std::vector<const ClipEvent*>& events) const {
    if (source_.events.empty()) return;
    // Shifting both ends alike lets an event that rounding puts just after `to` fire now, and not
    // again in the next call that starts there.
    from += kSameMoment;
    to += kSameMoment;
    const auto lapAt = [this](double time) {
        return Loops() && time > 0 ? static_cast<std::int64_t>(time / Duration()) : 0;
    };
    for (std::int64_t lap = lapAt(from); lap <= lapAt(to); ++lap) {
        for (const ClipEvent& event : source_.events) {
            const double time = static_cast<double>(lap) * Duration() + event.time;
            if (time > from && time <= to) events.push_back(&event);
        }
    }
}

ClipMotion::ClipMotion(ClipRef clip, std::vector<ClipChannel>& channels) : clip_(std::move(clip)) {
    if (!clip_) return;
    for (const ClipTrack& track : clip_->Source().tracks) {
        // An unknown channel yields channels.size(), which is the very index that it gets when it
        // is appended.
        slots_.push_back(std::ranges::find(channels, track.channel) - channels.begin());
        if (slots_.back() == channels.size()) channels.push_back(track.channel);
    }
}

}  // namespace dravelin
