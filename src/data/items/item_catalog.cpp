/*
 * Handles the catalog side of an item, in both directions. InitItem puts the live state back to
 * its start, and OnCatalogItemReceived then lays each arriving record over the content's values.
 * Custom data supplies the filter, some texts and the attributes, which subclasses read through
 * ParseAttributes. The counting and filter queries work on what the last record left behind.
 * GetCatalogItem goes the other way and builds a record from the content's templates.
 */
#include <algorithm>

#include "data/items/item_definition.h"
#include "data/items/item_registry.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/json.h"
#include "framework/helpers/misc.h"
#include "framework/helpers/version.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

/// The name under which the catalog's filters address this game.
constexpr std::string_view kFilterPlatform = "Android";

std::vector<GameEnginePlatformFilterKey> ParseFilter(const std::string& json,
                                                     const std::string& itemID) {
    try {
        return GameEngineJson::DeserializeObject<std::vector<GameEnginePlatformFilterKey>>(json);
    } catch (const std::exception& error) {
        LogWarning("GameEngineItemDefinition: invalid filter of {}: {}", itemID, error.what());
        // A filter that cannot be read hides nothing: the item stays visible and the log tells of
        // it.
        return {};
    }
}

// A bound that is no version excludes nothing.
bool Excludes(const GameEnginePlatformFilterKey& key, const std::optional<Version>& game) {
    if (!GameEngineMisc::CommaSeparatedStringMatches(key.platform, kFilterPlatform)) return false;
    // A key without bounds shuts out the platform in all versions.
    if (key.minVersion.empty() && key.maxVersion.empty()) return true;
    const auto min = Version::Parse(key.minVersion);
    const auto max = Version::Parse(key.maxVersion);
    // The bounds name the versions that still see the item, both ends included. With 2.0 and 3.0,
    // version 2.0 is shown and 1.9 and 3.1 are hidden.
    return game && ((min && *game < *min) || (max && *game > *max));
}

}  // namespace

void GameEngineItemAttribute::UpdateMinMax(const GameEngineItemDefinition& item) const {
    Items::Instance()->UpdateMinMax(item, *this);
}

void GameEngineItemDefinition::InitItem() {
    attributes.clear();
    configurationReceived = false;
    catalogPrices.Reset();
    // The condition refers back to its item by pointer, which holds because definitions cannot be
    // copied.
    rewardCondition.item = this;
    rewardUnlockedInThisSession = false;
    active_ = false;
    tags.clear();
    RemoveAllInstances();
    claimedInstances.clear();
    bundledVirtualCurrencies.clear();
    bundledItems.clear();
    // Comes last, since subclasses enter their attributes in the list that was cleared above.
    ParseAttributes();
}

// The order matters: custom data, tags and the record itself must be in place before
// ParseAttributes, because overrides read them. Empty names and descriptions leave the present
// texts alone.
void GameEngineItemDefinition::OnCatalogItemReceived(const CatalogItem& record) {
    catalogPrices.SetFromCatalogItem(record);
    ReadBundle(record);
    if (!record.DisplayName.empty()) itemName = record.DisplayName;
    if (!record.Description.empty()) itemDescription = record.Description;
    ReadCustomData(record.CustomData);
    tags = record.Tags;
    catalogItem_ = record;
    configurationReceived = true;
    isStackable = record.IsStackable;
    ParseAttributes();
}

void GameEngineItemDefinition::ReadBundle(const CatalogItem& record) {
    bundledItems.clear();
    if (!record.Bundle) return;
    if (record.Bundle->currencies) bundledVirtualCurrencies = *record.Bundle->currencies;
    for (const std::string& id : record.Bundle->items) {
        // Ids that the registry does not know are left out, so this list can be shorter than the
        // record's.
        if (auto* item = Items::Instance()->GetItemDefinitionByID(id)) bundledItems.push_back(item);
    }
}

void GameEngineItemDefinition::ReadCustomData(std::string_view json) {
    // Cleared before anything can return, so a record without a filter makes the item visible
    // again.
    filter.clear();
    if (json.empty()) return;
    const auto data = CustomData::Parse(json);
    if (!data) return LogWarning("GameEngineItemDefinition: invalid custom data of {}", itemID);

    itemCustomStoreData = *data;
    if (const auto keys = data->Text("Filter")) filter = ParseFilter(*keys, itemID);
    const auto copy = [&](std::string_view key, std::string& text) {
        // A key that is missing keeps the text from the content or an earlier record.
        text = data->Text(key).value_or(text);
    };
    copy("ConsumableCountTemplate", consumableCountTemplate);
    copy("ConsumablePurchaseCountTemplate", consumablePurchaseCountTemplate);
    copy("PurchaseHint", purchaseHint);
}

void GameEngineItemDefinition::ParseAttribute(std::string_view attributeName,
                                              GameEngineItemAttribute& attribute) {
    // ParseAttributes runs again after every record, so the same attribute must not be listed
    // twice.
    if (std::ranges::find(attributes, &attribute) == attributes.end()) {
        attributes.push_back(&attribute);
    }
    const auto all = itemCustomStoreData.Object("Attributes");
    // An entry is taken as a whole: {"Value": 7} sets 7 and turns Display off, and only the name
    // survives when left out. Without an entry the attribute keeps its values.
    if (const auto entry = all ? all->Object(attributeName) : std::nullopt) {
        attribute.value = entry->Float("Value").value_or(0);
        attribute.display = entry->Bool("Display").value_or(false);
        attribute.name = entry->Text("Name").value_or(attribute.name);
    }
    // Reported even without a catalog entry, so that the registry's range also covers values from
    // the content.
    attribute.UpdateMinMax(*this);
}

bool GameEngineItemDefinition::HasBundleContent() const {
    return catalogItem_ && catalogItem_->Bundle && !catalogItem_->Bundle->IsEmpty();
}

bool GameEngineItemDefinition::HasContainerContent() const {
    return catalogItem_ && catalogItem_->Container && !catalogItem_->Container->IsEmpty();
}

// A count of uses in the record wins over the bundle. Otherwise repeated ids count each time, so
// three copies of one item give 3, and a bundle of currencies alone gives 0. The bundle is read on
// the word of HasBundleContent, so an override that says yes must make sure that the record has
// one.
int GameEngineItemDefinition::GetPurchasableCount() const {
    if (catalogItem_ && catalogItem_->UsageCount) return *catalogItem_->UsageCount;
    return HasBundleContent() ? static_cast<int>(catalogItem_->Bundle->items.size()) : 0;
}

bool GameEngineItemDefinition::DisabledByFilterRules() const {
    // Without a filter the build configuration is not needed at all.
    if (filter.empty()) return false;
    const auto game = Version::Parse(GameEngine::RequireBuildConfiguration().gameVersion);
    return std::ranges::any_of(filter, [&](const auto& key) { return Excludes(key, game); });
}

// Fills in the id, version, bundle and prices; an override can call this and add more, as
// TrophyDefinition does.
CatalogItem GameEngineItemDefinition::GetCatalogItem(std::string_view catalogVersion) const {
    CatalogItem record{.CatalogVersion = std::string(catalogVersion), .ItemId = itemID};
    CatalogItemContents& bundle = record.Bundle.emplace();
    CurrencyAmounts& currencies = bundle.currencies.emplace();
    for (const auto& [code, amount] : bundleContentTemplate.currencies) {
        if (!code.empty()) currencies.push_back({code, amount});
    }
    for (const auto& [id, copies] : bundleContentTemplate.items) {
        // The record has no count per item, so the id is repeated: 3 copies of one item become
        // three equal entries. Template rows with an empty id are skipped.
        if (!id.empty()) bundle.items.insert(bundle.items.end(), copies, id);
    }
    for (const auto& [code, amount] : virtualCurrencyPrices) {
        record.VirtualCurrencyPrices.push_back({code, amount});
    }
    return record;
}

}  // namespace dravelin
