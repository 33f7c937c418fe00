#include "account/player_account.h"

#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "framework/core/defs.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/json.h"
#include "ui/theme/art.h"

namespace dravelin {
namespace {

std::vector<GameEnginePlayerAccountCurrencyConfiguration> Currencies() {
    using namespace theme::picture;
    return {{"Coins", "CN", LoadTexture(kCoin), LoadTexture(kCoins)},
            {"Cash", "CA", LoadTexture(kCash), LoadTexture(kCashStack)},
            {std::string(Defs::kEnergyName), "EN", LoadTexture(kEnergy)},
            {"Free Spin", "SF", LoadTexture(kSpin)},
            {"Premium Spin", "SP", LoadTexture(kSpin)}};
}

}  // namespace

void PlayerAccount::OnCreate() {
    userDefaultProfilePicture = LoadTexture(theme::picture::kPlayer);
    currencyConfiguration = Currencies();
    // The header's leaderboards button.
    countPredefinedOffers = 1;
    GameEnginePlayerAccount::OnCreate();
}

void PlayerAccount::OnAccountInfoUpdated() {
    GameEnginePlayerAccount::OnAccountInfoUpdated();
    if (!IsUserLoggedIn()) return;
    const RankInfo rank = GameProfile::Instance()->rankDefinition.GetRankInfo(userProfile.xp());
    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    analytics.SetCustomDimension(1, IsGuest() ? "Guest" : "Registered");
    analytics.SetCustomDimension(2, rank.league.name);
}

void PlayerAccount::OnPlayerLogin(const GameEnginePlayerAccountLoginResult& result) {
    GameEnginePlayerAccount::OnPlayerLogin(result);
    SpinUpdateConfigurations();
}

void PlayerAccount::OnItemPurchased(GameEngineItemDefinition& item) {
    GameEnginePlayerAccount::OnItemPurchased(item);
    if (!item.omitSpinUpdate) SpinUpdateConfigurations();
}

void PlayerAccount::OnCatalogItemsReceived() {
    Items::Instance()->OnCatalogItemsReceived();
    GameEnginePlayerAccount::OnCatalogItemsReceived();
}

void PlayerAccount::OnUserDataReceived(const UserDataRecords& userData,
                                       const UserDataRecords& userReadOnlyData) {
    GameEnginePlayerAccount::OnUserDataReceived(userData, userReadOnlyData);
    TeamManager::Instance()->OnUserDataReceived(userData, userReadOnlyData);
    SeasonManager::Instance()->OnUserDataReceived(userData, userReadOnlyData);
    UpdateDeployedPlayers();
}

void PlayerAccount::UpdateDeployedPlayers() {
    const GameProfile& profile = *GameProfile::Instance();
    for (CharacterDefinition* character : profile.characterDefinitions) {
        character->deployedInstances = 0;
    }
    for (TeamDefinition* team : profile.teamDefinitions) {
        bool changed = false;
        for (PlayerDefinition& slot : team->players) {
            if (!slot.IsPurchased()) continue;
            if (slot.characterDefinition()->deployableCount() > 0) {
                ++slot.characterDefinition()->deployedInstances;
            } else {
                slot.SetInstanceID({});
                changed = true;
            }
        }
        if (changed) TeamManager::Instance()->SaveTeam(*team);
    }
}

void PlayerAccount::UpdateDivision(const DivisionDefinition& division, const DivisionStats& stats,
                                   OnSuccess onUpdated, OnError onError) {
    if (ErrorOnInvalidState(onError)) return;
    ExecuteServerScript(
        "UpdateDivision",
        {{"DivisionName", division.itemName}, {"DivisionData", GameEngineJson::ToJson(stats)}},
        IgnoringResult(std::move(onUpdated)), std::move(onError));
}

void PlayerAccount::UpdateVideoWatchedPerTeam(const TeamDefinition& team) {
    TeamManager::Instance()->SaveTeam(team);
}

}  // namespace dravelin
