/*
 * Completes received title data with a default game configuration, then refreshes the profile's
 * ranks and replaces its tips, with an empty list if none arrived.
 */
#include "account/title_data.h"

#include "data/profile/game_profile.h"

namespace dravelin {

void PlayerAccountTitleData::OnTitleDataReceived() {
    if (!GameConfiguration) GameConfiguration.emplace();

    GameProfile& profile = *GameProfile::Instance();
    profile.rankDefinition.UpdateRankDefinition();
    profile.tips = Tips.value_or(std::vector<std::string>());
}

}  // namespace dravelin
