/*
 * Finds rewards among the player's items and picks one to show. UpdateRewards refreshes the list
 * from the registry, and GetPopupableReward then searches it for an instance whose custom data can
 * be read as a reward.
 */
#include "account/account_base.h"
#include "data/items/item_registry.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/json.h"
#include "platform/formats/log.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;

void Account::UpdateRewards() {
    availableRewards = Items::Instance()->GetAvailableRewardItems();
    if (!availableRewards.empty()) OnRewardReceived();
}

// Returns the first readable reward without removing it, so a repeated call with unchanged items
// finds the same one.
std::optional<GameEnginePlayerAccountReward> Account::GetPopupableReward() {
    for (GameEngineRewardItem* item : availableRewards) {
        for (const GameEngineItemInstance& instance : item->instances) {
            if (instance.customData.empty()) continue;
            const std::string text = JSONDictionaryToJSONString(instance.customData);
            try {
                auto reward =
                    GameEngineJson::DeserializeObject<GameEnginePlayerAccountReward>(text);
                // The text holds only the custom data, so the instance and its definition are
                // added here.
                reward.itemInstance = instance;
                reward.itemDefinition = item;
                return reward;
            } catch (const GameEngineJson::Error& error) {
                // An unreadable entry is reported and skipped, and the search goes on with the
                // next instance.
                LogError("InvalidReward({}): {}, data: {}", error.what(), instance.instanceId,
                         text);
                WriteRewardEvent("RewardInvalid", "player_reward_invalid", instance.instanceId);
            }
        }
    }
    return std::nullopt;
}

// An empty event name skips that channel. "RewardInvalid" with item x1 becomes
// "Reward:RewardInvalid:x1" in the analytics.
void Account::WriteRewardEvent(std::string_view analytics, std::string_view playerEvent,
                               const std::string& itemID) {
    if (!analytics.empty()) {
        GameEngineAnalytics::Instance()->DesignEvent(
            fmt::format("Reward:{}:{}", analytics, itemID));
    }
    if (!playerEvent.empty()) WriteMenuEvent(playerEvent, {{"ItemID", itemID}});
}

}  // namespace dravelin
