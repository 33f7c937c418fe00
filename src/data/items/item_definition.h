#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/custom_data.h"
#include "data/items/item_types.h"
#include "data/items/store_item_prices.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "protocol/records.h"

namespace dravelin {

/// The currency codes that a purchase may use; without a list, any.
using CurrencyFilter = std::optional<std::vector<std::string>>;

/// Anything that the player can own, unlock, buy or be offered. One half comes from the content
/// files; the other is live: the backend's catalog record and the player's instances.
///
/// A definition lives for the whole run and is referred to by pointer.
class GameEngineItemDefinition {
public:
    /// Null stands for `catalogPrices`.
    using Prices = const GameEngineStoreItemPrices*;

    GameEngineItemDefinition() = default;
    GameEngineItemDefinition(const GameEngineItemDefinition&) = delete;
    GameEngineItemDefinition& operator=(const GameEngineItemDefinition&) = delete;
    virtual ~GameEngineItemDefinition() = default;

    // From the content files

    /// The asset's name, which the catalog never changes.
    std::string name;
    std::string itemID;
    /// This and `itemDescription` give way to the catalog's texts, unless those are empty.
    std::string itemName;
    std::string itemDescription;
    std::string itemInfo;
    std::string itemCategory;
    ItemType itemType = ItemType::AlwaysUnlocked;
    ItemAvailable itemAvailable = ItemAvailable::Always;
    ItemAvailable itemPurchasable = ItemAvailable::Always;
    /// The shop shows it only once its catalog record has arrived.
    bool itemIsCloudEnabled = false;
    bool showItemDescriptionInShop = false;
    /// Buying it does not refresh the wheel of fortune.
    bool omitSpinUpdate = false;

    TextureRef itemSprite;
    TextureRef itemSpriteBackground;
    std::string itemSpriteText;
    Color itemSpriteTextColor = kWhite;
    Color itemNodeColorOverride = kClear;
    /// The name of a sound; empty for none.
    std::string audioClipPurchased;
    /// Names of registered templates; empty for none.
    std::string nodeItemTemplate;
    std::string rewardPopupNodeTemplate;

    RewardCondition rewardCondition;
    bool itemActivatedOnUnlock = false;
    bool cacheUnlockForOffline = false;
    static constexpr int kNoAchievement = -1;
    int achievementID = kNoAchievement;

    CatalogUpload catalogUpload = CatalogUpload::Protect;
    GameEngineItemDefinitionBundleContentTemplate bundleContentTemplate;
    std::vector<GameEngineItemDefinitionContentTemplate> virtualCurrencyPrices;

    // From the catalog

    bool configurationReceived = false;
    /// One instance carries a count of uses.
    bool isStackable = false;
    std::vector<std::string> tags;
    CustomData itemCustomStoreData;
    std::string consumableCountTemplate;
    std::string consumablePurchaseCountTemplate;
    std::string purchaseHint;
    std::vector<GameEnginePlatformFilterKey> filter;
    GameEngineStoreItemPrices catalogPrices;
    CurrencyAmounts bundledVirtualCurrencies;
    std::vector<GameEngineItemDefinition*> bundledItems;
    /// They point at members of the subclass that declares them.
    std::vector<GameEngineItemAttribute*> attributes;

    /// Called once, by the registry.
    void InitItem();
    virtual void OnCatalogItemReceived(const CatalogItem& record);
    /// The last record applied.
    const std::optional<CatalogItem>& catalogItem() const { return catalogItem_; }
    /// The record that describes this item to the backend's catalog.
    virtual CatalogItem GetCatalogItem(std::string_view catalogVersion) const;
    virtual bool HasBundleContent() const;
    virtual bool HasContainerContent() const;
    /// The uses, or else the bundled items, that one purchase gives.
    virtual int GetPurchasableCount() const;
    /// Whether the catalog hides it from this version of the game.
    virtual bool DisabledByFilterRules() const;

    // Ownership

    /// In inventory order. Every inventory fetch rebuilds the list, so keep ids, not pointers.
    std::vector<GameEngineItemInstance> instances;
    /// Consumed on this device: a stale inventory must not bring them back.
    std::vector<std::string> claimedInstances;
    bool rewardUnlockedInThisSession = false;

    int instancesCount() const { return static_cast<int>(instances.size()); }
    bool unlocked() const { return itemType == ItemType::AlwaysUnlocked || !instances.empty(); }
    bool unlockedOrOfflineCacheUnlocked() const;
    void SetCacheUnlockForOffline() const;
    bool active() const { return active_; }
    void SetActive(bool active);
    bool ShouldSyncItem() const;
    void Sync(int value) { rewardCondition.Sync(value); }

    virtual void RemoveAllInstances() { instances.clear(); }
    virtual void AddInstance(const ItemInstance& owned);
    /// The local half of using one up. It may remove `instance`, which then dangles.
    virtual void ConsumeInstance(const GameEngineItemInstance& instance);
    /// The first instance with a use left, or null.
    virtual GameEngineItemInstance* GetConsumableItemInstance();
    /// A bundle of one kind of item answers for that item, any other bundle 0.
    int RemainingUses() const;

    bool Expires() const;
    /// -1 when it does not expire.
    int ExpiresInSeconds() const;
    /// Gives "hh:mm:ss"; false with "00:00:00" when no time is left or it does not expire.
    bool ExpireTimeLeft(std::string& text) const;

    // Buying

    /// Until a recharging currency covers the price: 0 when it does, -1 when waiting cannot help.
    int availableInSeconds() const;
    virtual bool IsAvailable(Prices prices = nullptr) const;
    virtual bool IsMaxiumumOwned(Prices prices = nullptr) const;
    virtual bool IsPurchasableWithVirtualCurrency(Prices prices = nullptr) const;
    virtual bool CanPurchasableWithVirtualCurrency(Prices prices = nullptr,
                                                   const CurrencyFilter& currencies = {}) const;
    virtual bool IsFundable(Prices prices = nullptr) const;
    virtual bool CanPurchaseItem(Prices prices = nullptr) const;

protected:
    /// Runs at registration and after every catalog record.
    virtual void ParseAttributes() {}
    /// Lists `attribute`, takes its values from the catalog if there, and reports it to the
    /// registry.
    void ParseAttribute(std::string_view attributeName, GameEngineItemAttribute& attribute);

private:
    const GameEngineStoreItemPrices& Resolve(Prices prices) const {
        return prices ? *prices : catalogPrices;
    }
    /// Whole seconds, at least 0.
    static int SecondsUntil(UtcTime time);
    void ReadBundle(const CatalogItem& record);
    void ReadCustomData(std::string_view json);

    std::optional<CatalogItem> catalogItem_;
    bool active_ = false;
};

}  // namespace dravelin
