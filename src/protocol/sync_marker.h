#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "protocol/wire_types.h"

// How "ReceiveSyncData" reads on the wire, as far as both games and the server read it: the
// server follows the turns of a battle by the markers that end them, and must take a marker only
// where the other game plays it.

namespace dravelin {

/// The values of a "ReceiveSyncData": the reason, the ball's position and angles, the five lists
/// of the 22 figures, the sound, its volume and the stream time.
inline constexpr std::size_t kSyncFields = 11;
inline constexpr std::size_t kSyncFirstList = 3, kSyncLists = 5;
/// The longest name of a sound that may travel.
inline constexpr std::size_t kMaxSyncSoundBytes = 64;

/// The reasons that a state or the marker that ends a turn may give: none (0) in a state, a goal
/// kick, a close-up before one, a corner or a throw-in of either team, a throw-in taken, a missed
/// penalty, and of a battle a lost ball, the time up, a goal and a turn that does not change.
inline constexpr std::array<std::int64_t, 15> kSyncReasons{0,  1,  2,  3,  4,  10, 11, 20,
                                                           21, 24, 30, 40, 41, 42, 43};

constexpr bool IsKnownSyncReason(std::int64_t reason) {
    for (const std::int64_t known : kSyncReasons) {
        if (known == reason) return true;
    }
    return false;
}

/// A number of the stream: finite, and within a million either way.
std::optional<float> ReadSyncNumber(const Json& value);
/// Three such numbers.
std::optional<std::array<float, 3>> ReadSyncVector(const Json& value);

/// The values of a marker that ends a turn, read as the games read them: a known reason, the
/// ball's position and angles, the five lists nil, a sound that is nil or a name of at most
/// `kMaxSyncSoundBytes`, and a volume and a stream time that are not negative. Anything else is a
/// state, or no call that a game plays.
bool IsSyncEndMarker(const Json& args);

}  // namespace dravelin
