#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "match/figure/animation_state.h"
#include "match/rules/match_types.h"
#include "platform/formats/json_fwd.h"
#include "platform/math/math.h"

namespace dravelin {

/// One step of the turn holder's match as the other device plays it back, or the end of a turn.
struct SyncData {
    static constexpr int kFigures = 22;
    static constexpr int kTeamSize = kFigures / 2;

    /// Everything visible of the 22 figures, in the match's figure order.
    struct Figures {
        std::array<Vec3, kFigures> stickPositions{};
        /// Degrees.
        std::array<float, kFigures> stickRotations{};
        /// The state each figure starts in this step; `None` for none.
        std::array<AnimationState, kFigures> animationStates{};
        std::array<bool, kFigures> runParticles{};
        std::array<bool, kFigures> kickParticles{};
    };

    /// Why the turn ended; `NotSet` in an ordinary state.
    Out reason = Out::NotSet;
    Vec3 ballPosition{0};
    /// Euler angles in degrees.
    Vec3 ballRotation{0};
    /// Absent in the end marker.
    std::optional<Figures> figures;
    /// Empty for none.
    std::string audio;
    float audioVolume = 1;

    bool IsEndMarker() const { return !figures; }
};

/// "ReceiveSyncData" on the wire: eleven values, the stream time last.
Json EncodeSyncData(const SyncData& data, float streamTime);

struct TimedSyncData {
    SyncData data;
    float streamTime = 0;
};
/// Empty for anything that is not a well-formed state or end marker, so that a peer's garbage is
/// dropped whole: wrong types or counts, numbers that are not finite, unknown reasons or states.
std::optional<TimedSyncData> DecodeSyncData(const Json& args);

/// Each device shows its own team as team 1, so a figure of the sender's team is one of the other
/// team here, and the pitch is seen from its other side.
constexpr int MirroredFigure(int figure) {
    return figure < SyncData::kTeamSize ? figure + SyncData::kTeamSize
                                        : figure - SyncData::kTeamSize;
}
constexpr Vec3 MirroredPosition(Vec3 position) { return {-position.x, position.y, position.z}; }
constexpr float MirroredHeading(float degrees) { return 180 - degrees; }

/// The states received in one turn, by stream time, oldest first.
class SyncBuffer {
public:
    /// Half a physics step: a state this late is still shown.
    static constexpr float kLateness = 1.0f / 120;
    /// Ten seconds of states; the watching side plays them back about one second behind.
    static constexpr std::size_t kCapacity = 600;

    /// False when it is not kept: its time is taken, or the buffer is full. An end marker is
    /// always kept when its time is free, so that the turn can pass.
    bool Add(float streamTime, SyncData data);
    struct Entry {
        float streamTime = 0;
        /// Null when nothing is due.
        const SyncData* data = nullptr;
    };
    /// The entry due at the playback clock, after dropping those that are over; none, with the
    /// buffer emptied, when every entry is over. The chosen one stays for the next step.
    Entry Choose(float clock);
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

private:
    std::map<float, SyncData> entries_;
};

}  // namespace dravelin
