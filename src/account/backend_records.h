#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/clock.h"

// What the backend says about items and players.

namespace dravelin {

struct CurrencyAmount {
    std::string code;
    std::uint32_t amount = 0;

    bool operator==(const CurrencyAmount&) const = default;
};

/// In the order of the JSON object's members, since the last one of a price list is the price.
using CurrencyAmounts = std::vector<CurrencyAmount>;

/// What a bundle gives when it is bought, or a container when it is opened.
struct CatalogItemContents {
    /// An id is repeated for every copy.
    std::vector<std::string> items;
    std::optional<CurrencyAmounts> currencies;

    bool IsEmpty() const { return items.empty() && (!currencies || currencies->empty()); }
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
};

/// An entry of a store.
struct StoreItem {
    std::string ItemId;
    CurrencyAmounts VirtualCurrencyPrices;
    /// The text of a JSON object, or empty.
    std::string CustomData;
};

/// An entry of the player's inventory.
struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::optional<int> RemainingUses;
    std::optional<UtcTime> Expiration;
    std::map<std::string, std::string> CustomData;
};

struct VirtualCurrencyRechargeTime {
    int SecondsToRecharge = 0;
    UtcTime RechargeTime;
    int RechargeMax = 0;
};

struct UserDataRecord {
    std::string Value;
};

using UserDataRecords = std::map<std::string, UserDataRecord>;

struct BackendError {
    static constexpr int kNotAuthenticated = 1074;

    int Error = 0;
    std::string ErrorMessage;
};

}  // namespace dravelin
