/*
 * Turns possession counts into percentages, and stores the online opponent's details so that they
 * outlast a reset.
 */
#include "data/profile/match_result.h"

#include <cstdint>

#include "online/network_player.h"

namespace dravelin {

std::array<int, 2> MatchResult::PossessionInPercent() const {
    const std::int64_t team1 = ballPossession[1], team2 = ballPossession[2];
    // In 64 bits, so that 100 times any count of frames fits.
    const auto share = [total = team1 + team2](std::int64_t frames) {
        // The total is 0 only when both counts are, so this test also prevents a division by zero.
        return frames == 0 ? 0 : static_cast<int>(100 * frames / total);
    };
    // Counts of 1 and 2 give 33 and 66; team 2's share is larger, so the result is 33 and 67.
    const int first = share(team1), second = share(team2);
    return first > second ? std::array{100 - second, second} : std::array{first, 100 - first};
}

// The new value is built completely from the old fields before it is assigned. Members not named
// here return to their defaults, so a new field that must outlast a reset has to be listed, in
// declaration order.
void MatchResult::Reset() {
    *this = {.matchResultReason = matchResultReason,
             .remotePlayerName = remotePlayerName,
             .remotePlayerRank = remotePlayerRank,
             .remotePlayerCountry = remotePlayerCountry,
             .remotePlayerProfileImage = remotePlayerProfileImage};
}

void MatchResult::SetRemotePlayer(const NetworkPlayer& player) {
    remotePlayerName = player.name;
    remotePlayerRank = player.rank;
    remotePlayerCountry = player.location;
    remotePlayerProfileImage = player.spriteProfilePicture;
}

}  // namespace dravelin
