#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/errors.h"
#include "protocol/wire_types.h"

// What the backend says about items and players. docs/protocol.md has the JSON forms.

namespace dravelin {

struct CurrencyAmount {
    std::string code;
    std::uint32_t amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

/// A JSON object whose order is kept, since the last member of a price list is the price.
struct CurrencyAmounts : std::vector<CurrencyAmount> {
    using vector::vector;
};

void to_json(Json& json, const CurrencyAmounts& amounts);
void from_json(const Json& json, CurrencyAmounts& amounts);

/// By currency code.
using Balances = std::map<std::string, int, std::less<>>;

/// What a bundle gives when it is bought, or a container when it is opened.
struct CatalogItemContents {
    /// An id is repeated for every copy.
    std::vector<std::string> items;
    std::optional<CurrencyAmounts> currencies;

    bool IsEmpty() const { return items.empty() && (!currencies || currencies->empty()); }
    void Fields(auto&& field) {
        field("Items", items);
        field("Currencies", currencies);
    }
};

struct CatalogItem {
    std::string CatalogVersion;
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    /// The text of a JSON object, or empty.
    std::string CustomData;
    CurrencyAmounts VirtualCurrencyPrices;
    /// The uses that one purchase of a consumable gives.
    std::optional<int> UsageCount;
    std::optional<CatalogItemContents> Bundle;
    std::optional<CatalogItemContents> Container;
    bool IsStackable = false;

    void Fields(auto&& field) {
        field("CatalogVersion", CatalogVersion);
        field("ItemId", ItemId);
        field("ItemClass", ItemClass);
        field("DisplayName", DisplayName);
        field("Description", Description);
        field("Tags", Tags);
        field("CustomData", CustomData);
        field("VirtualCurrencyPrices", VirtualCurrencyPrices);
        field("UsageCount", UsageCount);
        field("Bundle", Bundle);
        field("Container", Container);
        field("IsStackable", IsStackable);
    }
};

/// An entry of a store.
struct StoreItem {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;
    /// The text of a JSON object, or empty.
    std::string CustomData;

    void Fields(auto&& field) {
        field("ItemId", ItemId);
        field("VirtualCurrencyPrices", VirtualCurrencyPrices);
        field("CustomData", CustomData);
    }
};

/// An entry of the player's inventory.
struct ItemInstance {
    std::string ItemId;
    /// Never changes, and is never given out again.
    std::string ItemInstanceId;
    std::optional<int> RemainingUses;
    std::optional<UtcTime> Expiration;
    std::map<std::string, std::string> CustomData;
    /// What was paid; only in the answer to a purchase.
    std::optional<int> UnitPrice;

    void Fields(auto&& field) {
        field("ItemId", ItemId);
        field("ItemInstanceId", ItemInstanceId);
        field("RemainingUses", RemainingUses);
        field("Expiration", Expiration);
        field("CustomData", CustomData);
        field("UnitPrice", UnitPrice);
    }
};

/// When a currency next grows by one.
struct VirtualCurrencyRechargeTime {
    int SecondsToRecharge = 0;
    UtcTime RechargeTime;
    int RechargeMax = 0;

    void Fields(auto&& field) {
        field("SecondsToRecharge", SecondsToRecharge);
        field("RechargeTime", RechargeTime);
        field("RechargeMax", RechargeMax);
    }
};

using RechargeTimes = std::map<std::string, VirtualCurrencyRechargeTime, std::less<>>;

struct UserDataRecord {
    std::string Value;

    void Fields(auto&& field) { field("Value", Value); }
};

using UserDataRecords = std::map<std::string, UserDataRecord>;

struct StatisticValue {
    std::string StatisticName;
    int Value = 0;

    void Fields(auto&& field) {
        field("StatisticName", StatisticName);
        field("Value", Value);
    }
};

struct AccountTitleInfo {
    std::string DisplayName;
    std::string AvatarUrl;

    void Fields(auto&& field) {
        field("DisplayName", DisplayName);
        field("AvatarUrl", AvatarUrl);
    }
};

struct AccountFacebookInfo {
    std::string FacebookId;
    std::string FullName;

    void Fields(auto&& field) {
        field("FacebookId", FacebookId);
        field("FullName", FullName);
    }
};

struct AccountGooglePlayGamesInfo {
    std::string GooglePlayGamesPlayerId;

    void Fields(auto&& field) { field("GooglePlayGamesPlayerId", GooglePlayGamesPlayerId); }
};

struct AccountGameCenterInfo {
    std::string GameCenterId;

    void Fields(auto&& field) { field("GameCenterId", GameCenterId); }
};

struct AccountPrivateInfo {
    std::string Email;

    void Fields(auto&& field) { field("Email", Email); }
};

/// A text is empty when there is none. Of another player only the id and `TitleInfo` are told.
struct UserAccountInfo {
    std::string BackendId;
    std::string Username;
    AccountTitleInfo TitleInfo;
    AccountFacebookInfo FacebookInfo;
    AccountGooglePlayGamesInfo GooglePlayGamesInfo;
    AccountGameCenterInfo GameCenterInfo;
    AccountPrivateInfo PrivateInfo;

    void Fields(auto&& field) {
        field("BackendId", BackendId);
        field("Username", Username);
        field("TitleInfo", TitleInfo);
        field("FacebookInfo", FacebookInfo);
        field("GooglePlayGamesInfo", GooglePlayGamesInfo);
        field("GameCenterInfo", GameCenterInfo);
        field("PrivateInfo", PrivateInfo);
    }
};

/// What a list of players shows of each.
struct PublicProfile {
    std::string BackendId;
    std::string DisplayName;
    std::string AvatarUrl;
    /// An ISO code in upper case, or empty.
    std::string CountryCode;
    /// Only "XP".
    std::vector<StatisticValue> Statistics;

    void Fields(auto&& field) {
        field("BackendId", BackendId);
        field("DisplayName", DisplayName);
        field("AvatarUrl", AvatarUrl);
        field("CountryCode", CountryCode);
        field("Statistics", Statistics);
    }
};

/// The player's consent as the server keeps it; "GetConsent" sends it as a JSON text.
struct Consent {
    bool ConsentGivenAds = false;
    bool ConsentGivenPolicy = false;

    void Fields(auto&& field) {
        field("ConsentGivenAds", ConsentGivenAds);
        field("ConsentGivenPolicy", ConsentGivenPolicy);
    }
};

}  // namespace dravelin
