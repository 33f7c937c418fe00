/*
 * Puts freshly received title data into effect. The base step copies login and network settings to
 * the account and the network manager; the derived step then fills in a missing game
 * configuration, refreshes the profile's ranks and tips, and asks for the tournaments' reset
 * times. Those answers come later and are written back into the same record.
 */
#include "account/title_data/title_data.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "online/network_manager.h"

namespace dravelin {
namespace {

using AllTournaments = PlayerAccountTitleDataTournamentsConfiguration;
using Tournament = std::optional<PlayerAccountTitleDataTournamentConfiguration>;

// By member, because a login may replace the record's contents before the answer comes.
void UpdateResetTime(PlayerAccountTitleData& data, Tournament AllTournaments::*which,
                     bool& updating) {
    // Needs Tournaments to be present. The unary star binds before the member pointer, so this
    // picks one tournament out of the record inside the optional.
    const Tournament& tournament = *data.Tournaments.*which;
    // The exchange runs only if the tournament exists, so the flag is never raised without a
    // request to lower it.
    if (!tournament || std::exchange(updating, true)) return;
    const auto onTime = [&data, which, &updating](const std::optional<UtcTime>& time) {
        updating = false;
        // Looked up again, since both the tournaments and this one may have gone by now. The
        // captured references also require the record itself to outlive the request.
        if (!data.Tournaments) return;
        if (Tournament& current = *data.Tournaments.*which) current->resetTime = time;
    };
    PlayerAccount::Instance()->GetResetTime(tournament->StatisticName, onTime,
                                            [&updating](const auto&) { updating = false; });
}

}  // namespace

// Both parts must match, and by exact text: All with 1.4 does not apply to a build of version 1.5.
bool AppliesToThisBuild(std::string_view platform, std::string_view version) {
    return (platform == "All" || platform == kBackendPlatform) &&
           (version == "All" || version == GameEngine::RequireBuildConfiguration().gameVersion);
}

void GameEnginePlayerAccountTitleData::OnTitleDataReceived() {
    PlayerAccount::Instance()->loginSessionDurationInSeconds = Network.ReLoginTimeout;

    NetworkManager& realtime = *NetworkManager::Instance();
    realtime.connectRegionCode = Network.RealtimeCloudRegionCode;
    realtime.connectProtocol = GameEnginePlayerAccountTitleDataNetworkRealtimeProtocol::GetValue(
        Network.RealtimeProtocol, ConnectionProtocol::Udp);
    realtime.maxResendsBeforeDisconnect = Network.RealtimeMaxResendsBeforeDisconnect;
    realtime.quickResends = Network.RealtimeQuickResends;
}

void PlayerAccountTitleData::OnTitleDataReceived() {
    GameEnginePlayerAccountTitleData::OnTitleDataReceived();
    // Lets later code read the configuration without a test; the empty one has no groups and its
    // flags are off.
    if (!GameConfiguration) GameConfiguration.emplace();

    GameProfile& profile = *GameProfile::Instance();
    profile.rankDefinition.UpdateRankDefinition();
    // Missing tips clear the profile's list, so those of an earlier login do not linger.
    profile.tips = Tips.value_or(std::vector<std::string>());
    UpdateResetTimes();
}

void PlayerAccountTitleData::UpdateResetTimes() {
    if (!Tournaments) return;
    // Each tournament has its own flag, so a pending weekly request does not hold back the daily
    // one.
    UpdateResetTime(*this, &AllTournaments::WeeklyTournament, updatingWeekly);
    UpdateResetTime(*this, &AllTournaments::DailyTournament, updatingDaily);
}

}  // namespace dravelin
