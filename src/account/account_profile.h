#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/texture.h"
#include "protocol/records.h"

namespace dravelin {

/// One player as the backend describes them. It is empty until they log in.
struct GameEnginePlayerAccountProfile {
    std::string userPlayerAccountID;
    std::string userDisplayName;
    TextureRef userProfilePicture;
    /// An ISO code in upper case.
    std::string userCountryCode;
    std::map<std::string, int, std::less<>> userVirtualCurrency;
    std::map<std::string, VirtualCurrencyRechargeTime, std::less<>>
        userVirtualCurrencyRechargeTimes;
    std::map<std::string, int, std::less<>> userStatistics;
};

struct PlayerAccountProfile : GameEnginePlayerAccountProfile {
    int xp() const;
    int rank() const;
    int gamesPlayed() const;
};

}  // namespace dravelin
