#include "data/profile/match_result.h"

#include "online/network_player.h"

namespace dravelin {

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
