#include "account/account_profile.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"

namespace dravelin {

int PlayerAccountProfile::xp() const {
    return PlayerAccount::Instance()->GetPlayerStatisticValue("XP", 0, this);
}

int PlayerAccountProfile::rank() const {
    return GameProfile::Instance()->rankDefinition.xpToRank(xp());
}

int PlayerAccountProfile::gamesPlayed() const {
    return PlayerAccount::Instance()->GetPlayerStatisticValue("GamesPlayed", 0, this);
}

}  // namespace dravelin
