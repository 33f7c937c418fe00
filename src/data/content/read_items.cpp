/*
 * Reads the records that become items, along with levels and ranks. `ReadItem` fills what all
 * items share and enters them in the common index; the methods for single kinds then add their own
 * members and resolve references through the indexes of earlier records. Because members are asked
 * for according to the item's class, a member that belongs to another class is reported as
 * unknown. Levels and ranks bypass `ReadItem` and have neither prices nor bundles.
 */
#include "data/content/content_reader.h"
#include "data/content/item_classes.h"
#include "economy/offers/offer_item.h"

namespace dravelin {
namespace {

void ReadPresentation(ContentRecord& record, GameEngineItemDefinition& item) {
    record.Required("name", item.itemName);
    record.Optional("description", item.itemDescription);
    record.Optional("showDescriptionInShop", item.showItemDescriptionInShop);
    record.Optional("shopInfo", item.itemInfo);
    record.Optional("sprite", item.itemSprite);
    record.Optional("background", item.itemSpriteBackground);
    record.Optional("spriteText", item.itemSpriteText);
    record.Optional("spriteTextColor", item.itemSpriteTextColor);
    record.Optional("nodeColor", item.itemNodeColorOverride);
    record.Optional("purchaseSound", item.audioClipPurchased);
    record.Optional("shopNode", item.nodeItemTemplate);
    record.Optional("rewardNode", item.rewardPopupNodeTemplate);
}

void ReadSale(ContentRecord& record, GameEngineItemDefinition& item) {
    record.Optional("category", item.itemCategory);
    record.Optional("type", item.itemType);
    record.Optional("available", item.itemAvailable);
    record.Optional("purchasable", item.itemPurchasable);
    record.Optional("cloudEnabled", item.itemIsCloudEnabled);
    record.Optional("omitSpinUpdate", item.omitSpinUpdate);
    record.Optional("catalogUpload", item.catalogUpload);
    record.Optional("prices", item.virtualCurrencyPrices);
    record.Optional("currencies", item.bundleContentTemplate.currencies);
    record.Optional("items", item.bundleContentTemplate.items);
}

void ReadUnlock(ContentRecord& record, GameEngineItemDefinition& item) {
    record.Optional("activatedOnUnlock", item.itemActivatedOnUnlock);
    record.Optional("cacheUnlockForOffline", item.cacheUnlockForOffline);
    record.Optional("achievement", item.achievementID);
    // Without this member the item keeps the condition it was made with.
    record.Object("condition", [&condition = item.rewardCondition](ContentRecord& given) {
        given.Required("type", condition.rewardConditionType);
        given.Optional("text", condition.unlockDescriptionText);
        // Leaving out `required` means 1, so a condition that needs doing once can omit it; an
        // explicit 0 is refused.
        condition.valueRequired = given.Get("required", 1);
        RequireContent(condition.valueRequired >= 1, "'required' must be at least 1");
    });
}

void ReadPopup(ContentRecord& record, GameEngineRewardItem& reward) {
    record.Optional("redeemed", reward.isRedeemedReward);
    record.Optional("showBundleContent", reward.showBundleContent);
    record.Optional("rewardButton", reward.textActionButton);
    record.Optional("rewardSound", reward.audioClip);
}

}  // namespace

void ContentReader::ReadItem(ContentRecord& record, GameEngineItemDefinition& item) {
    record.Required("id", item.itemID);
    item.name = item.itemID;
    ReadPresentation(record, item);
    ReadSale(record, item);
    ReadUnlock(record, item);
    // The pointer is null for other classes. Then `redeemed` and the other popup members are never
    // asked for, and a record that has them is refused.
    auto* reward = dynamic_cast<GameEngineRewardItem*>(&item);
    if (reward) ReadPopup(record, *reward);
    if (auto* own = dynamic_cast<ItemDefinition*>(&item)) {
        record.Optional("sortOrder", own->itemSortOrder);
    }

    // The type in the record must fit the class of the object. This runs after `ReadSale`, which
    // reads the type, and so sees only a type from the record or the class's own default.
    RequireContent(item.itemType != ItemType::Reward || reward, "its class is no reward");
    RequireContent(item.itemType != ItemType::Offer || dynamic_cast<GameEngineOfferItem*>(&item),
                   "its class is no offer");
    // Only the check matters here; the result is dropped. Since the item itself is added
    // afterwards, it cannot bundle itself, and it can name only items read before it. A reward can
    // thus bundle a shop item, but not the other way round.
    for (const auto& bundled : item.bundleContentTemplate.items) items_.Resolve(bundled.ID);
    items_.Add(item.itemID, item);
}

GameEngineItemDefinition& ContentReader::NewItemOfClass(ContentRecord& record,
                                                        std::string defaultClass) {
    const std::string className = record.Get("class", std::move(defaultClass));
    auto item = CreateItemDefinition(className);
    RequireContent(item != nullptr, "unknown class '{}'", className);
    ReadItem(record, *item);
    // The index already holds the item's address. Moving the pointer hands over ownership without
    // moving the object, so that address stays valid.
    return content_.Keep(std::move(item));
}

void ContentReader::ReadShopItem(ContentRecord& record) {
    content_.inappDefinitions.push_back(&NewItemOfClass(record, "GameEngineItemDefinition"));
}

void ContentReader::ReadReward(ContentRecord& record) {
    content_.rewardDefinitions.push_back(&NewItemOfClass(record, "GameEngineRewardItem"));
}

void ContentReader::ReadCharacterPack(ContentRecord& record) {
    content_.characterPackDefinitions.push_back(&NewItem<ItemDefinition>(record));
}

void ContentReader::ReadTrophy(ContentRecord& record) {
    auto& trophy = NewItem<TrophyDefinition>(record);
    // As with characters, this second reading replaces the general default with the one for
    // trophies.
    trophy.rewardPopupNodeTemplate = record.Get("rewardNode", std::string("RewardPopupTrophy"));
    // Asks the record instead of the field, because after `ReadItem` a type that was given and a
    // default look the same.
    if (!record.Has("type")) trophy.itemType = ItemType::Grantable;
    // `unlock` fills the trophy's own type; the member `type` belongs to the item and has been
    // read into `itemType`.
    record.Required("unlock", trophy.type);
    record.Optional("difficulty", trophy.difficulty);
    record.Optional("hallOfFame", trophy.trophyCategoryFilter);
    // The parameter is text, so a count of 25 is stored as "25".
    if (record.Has("count")) trophy.parameter = std::to_string(record.Get<int>("count"));
    trophy.division = divisions_.ResolveMember(record, "division");
    trophy.team = teams_.ResolveMember(record, "team");
    trophy.gameMode = gameModes_.ResolveMember(record, "gameMode");

    RequireContent(!trophy.IsCounting() || trophy.RequiredCount(), "'count' is missing");
    // Applies only when both are given; a trophy may name just a division or just a team.
    RequireContent(!trophy.division || !trophy.team || trophy.division->HasTeam(*trophy.team),
                   "its team does not play in its division");
    content_.trophyDefinitions.push_back(&trophy);
}

void ContentReader::ReadLevel(ContentRecord& record) {
    // A level is no item, so its id may equal that of one. It is owned by the content but appears
    // in none of its lists; events point to it.
    auto& level = content_.Keep(std::make_unique<LevelDefinition>());
    levels_.Add(record.Get<std::string>("id"), level);
    record.Required("name", level.levelName);
    record.Required("scene", level.sceneName);
    record.Optional("logo", level.logo);
    record.Optional("sortOrder", level.sortNo);
    record.Optional("rank", level.lockRankFreeRide);
    record.Optional("freeRide", level.isFreeRideLevel);
    record.Optional("fee", level.fee);
    record.Optional("windLow", level.windLow);
    record.Optional("windHigh", level.windHigh);
    record.Optional("disabled", level.disabled);
}

void ContentReader::ReadGameMode(ContentRecord& record) {
    auto& mode = NewItem<GameModeDefinition>(record);
    gameModes_.Add(mode.itemID, mode);
    record.Required("mode", mode.gameMode);
    // Falls back to the name of the mode just read, so `mode` has to come first.
    mode.storageKeyPrefix = record.Get("storageKeyPrefix", std::string(EnumName(mode.gameMode)));
    record.Optional("firstDifficulty", mode.firstDifficulty);
    record.Optional("firstMatchTime", mode.firstMatchTime);
    // These checks look at the fields, not the members, so they cover the defaults as well.
    RequireContent(IsDifficultyLevel(mode.firstDifficulty), "'firstDifficulty' is not a level");
    RequireContent(IsMatchTimeSetting(mode.firstMatchTime), "'firstMatchTime' is not a setting");
    record.Each("events", [&](ContentRecord& given) {
        EventDefinition& event = mode.eventDefinitions.emplace_back();
        given.Required("id", event.eventID);
        // The index stores the mode, not the event. That is enough to refuse an id that occurs
        // twice, within one mode or across several.
        eventIds_.Add(event.eventID, mode);
        given.Required("name", event.eventName);
        given.Optional("logo", event.spriteLogo);
        // An event without a mode of its own takes that of the surrounding record.
        event.eventGameMode = given.Get("mode", mode.gameMode);
        event.levelDefinition = levels_.ResolveMember(given, "level");
    });
    content_.gameModeDefinitions.push_back(&mode);
    // Such a mode stands in both lists, through the same pointer.
    if (!mode.eventDefinitions.empty()) content_.onlineGameModeDefinitions.push_back(&mode);
}

void ContentReader::ReadRanks(ContentRecord& record) {
    RankDefinition& ranks = content_.rankDefinition;
    ranks.SetRanks(record.Get<std::vector<int>>("xp"));
    record.Each("leagues", [&leagues = ranks.leagues](ContentRecord& given) {
        // Each league starts where the one before it ended, so there are no gaps. With `rankTo` 5
        // and then 12, the first runs from 0 to 5 and the second from 5 to 12; a third that also
        // ends at 12 is refused as empty.
        League league{.rankFrom = leagues.empty() ? 0 : leagues.back().rankTo};
        given.Required("name", league.name);
        given.Required("rankTo", league.rankTo);
        given.Required("badge", league.sprite);
        given.Optional("achievement", league.achievementIndex);
        RequireContent(league.rankTo > league.rankFrom, "'{}' holds no rank", league.name);
        // Appended only once it is complete, since the next league takes its start from the last
        // one in the list.
        leagues.push_back(std::move(league));
    });
    RequireContent(!ranks.leagues.empty(), "'leagues' is missing");
}

}  // namespace dravelin
