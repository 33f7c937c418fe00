#include "server/economy/inventory.h"
#include "server/economy/wallet.h"
#include "server/functions/functions.h"

namespace dravelin::server {
namespace {

constexpr std::string_view kExperience = "XP";

/// The popup's record, whose every value the game reads as a piece of JSON.
std::map<std::string, std::string> RecordOf(const Item& item, const RewardRule& reward) {
    std::map<std::string, std::string> record{{"Id", Json(item.ItemId).dump()},
                                              {"Currency", Json(reward.Currency).dump()},
                                              {"Items", Json(reward.Items).dump()}};
    for (const auto& [key, text] : {std::pair{"Title", &reward.Title},
                                    {"Description", &reward.Description},
                                    {"Button", &reward.Button}}) {
        if (!text->empty()) record[key] = Json(*text).dump();
    }
    return record;
}

/// Answers whether the player gained experience.
bool Pay(const Call& call, const RewardRule& reward) {
    bool experience = false;
    for (const auto& [code, amount] : reward.Currency) {
        if (code == kExperience) {
            call.storage.AddToStatistic(call.player, kExperience, static_cast<int>(amount),
                                        call.now);
            experience = true;
        } else {
            Wallet(call).Credit(code, static_cast<int>(amount));
        }
    }
    for (const std::string& id : reward.Items) Give(call, RequireItem(call, id));
    return experience;
}

}  // namespace

void GiveWelcomeItems(const Call& call) {
    for (const auto& [id, item] : call.content.items) {
        if (!item.Welcome) continue;
        Hand(call, item,
             item.Reward ? RecordOf(item, *item.Reward) : std::map<std::string, std::string>());
    }
}

// The server pays what the catalog says the reward holds, once: the instance goes with it.
Json function::ConsumeReward(const Call& call, const Arguments& arguments) {
    const ItemInstance instance = RequireInstance(call, arguments.Text("ItemInstanceID"));
    const Item* item = Find(call.content.items, instance.ItemId);
    Require(item && item->Reward, BackendError::kNotAllowed, "This item is no reward");
    RewardRule contents = *item->Reward;
    if (item->BoardPrize) {
        // Each place of a board pays its own amount, which only the server wrote.
        contents.Currency = Read<CurrencyAmounts>(Json::parse(instance.CustomData.at("Currency")));
        contents.Items.clear();
    }
    // A reward whose contents were handed out already is only cleared away.
    const bool experience = !arguments.Flag("NoRedeem") && Pay(call, contents);
    call.storage.RemoveItem(call.player, instance.ItemInstanceId);
    Json result;
    TellInventory(call, result);
    if (experience) TellStatistics(call, result);
    return result;
}

}  // namespace dravelin::server
