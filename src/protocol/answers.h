#pragma once

#include <nlohmann/json.hpp>

#include "protocol/records.h"

// The bodies of successful answers. A request that has none here is answered with {}.

namespace dravelin {

/// A member is absent when it was not asked for, or is private to another player.
struct PlayerInfo {
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PublicProfile> PlayerProfile;
    /// JSON texts by key.
    std::optional<std::map<std::string, std::string>> TitleData;
    std::optional<UserDataRecords> UserData;
    std::optional<UserDataRecords> UserReadOnlyData;
    std::optional<std::vector<ItemInstance>> UserInventory;
    std::optional<Balances> UserVirtualCurrency;
    std::optional<RechargeTimes> UserVirtualCurrencyRechargeTimes;
    std::optional<std::vector<StatisticValue>> PlayerStatistics;

    void Fields(auto&& field) {
        field("AccountInfo", AccountInfo);
        field("PlayerProfile", PlayerProfile);
        field("TitleData", TitleData);
        field("UserData", UserData);
        field("UserReadOnlyData", UserReadOnlyData);
        field("UserInventory", UserInventory);
        field("UserVirtualCurrency", UserVirtualCurrency);
        field("UserVirtualCurrencyRechargeTimes", UserVirtualCurrencyRechargeTimes);
        field("PlayerStatistics", PlayerStatistics);
    }
};

struct LoginAnswer {
    std::string BackendId;
    std::string SessionTicket;
    bool NewlyCreated = false;
    PlayerInfo Info;

    void Fields(auto&& field) {
        field("BackendId", BackendId);
        field("SessionTicket", SessionTicket);
        field("NewlyCreated", NewlyCreated);
        field("Info", Info);
    }
};

/// Also the value of "UserInventory" in the result of a function.
struct InventoryAnswer {
    std::vector<ItemInstance> Inventory;
    Balances VirtualCurrency;
    RechargeTimes VirtualCurrencyRechargeTimes;

    void Fields(auto&& field) {
        field("Inventory", Inventory);
        field("VirtualCurrency", VirtualCurrency);
        field("VirtualCurrencyRechargeTimes", VirtualCurrencyRechargeTimes);
    }
};

struct TitleDataAnswer {
    std::map<std::string, std::string> Data;

    void Fields(auto&& field) { field("Data", Data); }
};

/// Also the value of "UserData" and "UserReadOnlyData" in the result of a function.
struct PlayerDataAnswer {
    UserDataRecords Data;

    void Fields(auto&& field) { field("Data", Data); }
};

struct FunctionError {
    /// A name, such as "NoOpenMatch".
    std::string Error;
    std::string Message;
    std::string StackTrace;

    void Fields(auto&& field) {
        field("Error", Error);
        field("Message", Message);
        field("StackTrace", StackTrace);
    }
};

struct FunctionLog {
    std::string Message;

    void Fields(auto&& field) { field("Message", Message); }
};

// NOLINTNEXTLINE(bugprone-exception-escape): a false alarm on the JSON value's noexcept move
struct FunctionAnswer {
    /// Null when the function returned nothing, or failed.
    Json FunctionResult;
    std::vector<FunctionLog> Logs;
    /// The function then changed nothing.
    std::optional<FunctionError> Error;

    void Fields(auto&& field) {
        field("FunctionResult", FunctionResult);
        field("Logs", Logs);
        field("Error", Error);
    }
};

struct NewsItem {
    std::string NewsId;
    UtcTime Timestamp;
    /// The JSON text of a notification.
    std::string Body;

    void Fields(auto&& field) {
        field("NewsId", NewsId);
        field("Timestamp", Timestamp);
        field("Body", Body);
    }
};

struct NewsAnswer {
    std::vector<NewsItem> News;

    void Fields(auto&& field) { field("News", News); }
};

struct CatalogAnswer {
    std::vector<CatalogItem> Catalog;

    void Fields(auto&& field) { field("Catalog", Catalog); }
};

struct StoreAnswer {
    std::string StoreId;
    std::vector<StoreItem> Store;

    void Fields(auto&& field) {
        field("StoreId", StoreId);
        field("Store", Store);
    }
};

struct PurchaseAnswer {
    /// The bought item first, then what it bundles.
    std::vector<ItemInstance> Items;

    void Fields(auto&& field) { field("Items", Items); }
};

struct FriendInfo {
    PublicProfile Profile;
    std::string FacebookId;

    void Fields(auto&& field) {
        field("Profile", Profile);
        field("FacebookId", FacebookId);
    }
};

struct FriendsAnswer {
    std::vector<FriendInfo> Friends;

    void Fields(auto&& field) { field("Friends", Friends); }
};

struct LeaderboardRow {
    /// From 0.
    int Position = 0;
    int StatValue = 0;
    PublicProfile Profile;

    void Fields(auto&& field) {
        field("Position", Position);
        field("StatValue", StatValue);
        field("Profile", Profile);
    }
};

struct LeaderboardAnswer {
    std::vector<LeaderboardRow> Leaderboard;
    /// Absent for a board that never resets.
    std::optional<UtcTime> NextReset;

    void Fields(auto&& field) {
        field("Leaderboard", Leaderboard);
        field("NextReset", NextReset);
    }
};

}  // namespace dravelin
