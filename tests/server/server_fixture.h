/*
 * Writes a small content folder from one embedded JSON text, starts a server on it and logs Ann
 * in, so that a test begins with known balances and items. Tests change content with WriteContent
 * followed by Restart, move time with Wait, and read the outcome through short queries that ask
 * the server anew. A restart passes the same options, and so the same data folder.
 */
#pragma once

#include <atomic>
#include <fstream>

#include <gtest/gtest.h>

#include "protocol/errors.h"
#include "server/server.h"
#include "support/temporary_folder.h"
#include "support/wire_client.h"

namespace dravelin {

/// The real server on a small world with round numbers, with a clock that stands still, and the
/// player Ann logged in.
class ServerTest : public testing::Test {
protected:
    using E = BackendError;

    // The order matters: the content and the clock must be in place before the server starts, and
    // Ann can log in only once Restart has given her its URL.
    ServerTest() {
        const Json files = Json::parse(kContent);
        for (const auto& [name, json] : files.items()) WriteContent(name, json.dump());
        // Reads the member at each call, so Wait also reaches a server that already runs.
        options.clock = [this] { return now.load(); };
        Restart();
        ann.LogIn("ann");
    }

    // Replaces the whole file, creating its folders first since a stream does not. The temporary
    // stream closes at the end of its statement, so the text is written out before a Restart.
    void WriteContent(const std::string& name, const std::string& text) {
        create_directories((options.contentFolder / name).parent_path());
        std::ofstream(options.contentFolder / name) << text;
    }

    // The old server is gone before the new one opens the same folders. Only Ann gets the new URL;
    // other clients must be given ann.url again. If the start throws, `server` stays empty.
    void Restart() {
        server.reset();
        ann.url = server.emplace(options).Url();
    }

    // The load and the store are two steps, which is enough while one thread moves the clock.
    void Wait(std::chrono::microseconds time) { now = now.load() + time; }

    /// From another loopback address, `sourceAddress`, for more accounts than one address may make.
    WireClient LoggedIn(const std::string& device, const std::string& sourceAddress = {}) {
        // Uses the URL of the server that runs now, so call this after a Restart.
        WireClient client(ann.url);
        client.sourceAddress = sourceAddress;
        client.LogIn(device);
        return client;
    }

    // Without an id it is the asker's own record, which Statistic relies on.
    static Json Info(WireClient& asker, const std::string& id = "") {
        return asker.Ask("GetPlayerInfo",
                         {{"BackendId", id}, {"InfoRequestParameters", AllPlayerInfo()}});
    }
    // The code must be one that the inventory lists: a missing one reads as null, which throws
    // when converted to int.
    int Balance(const char* code) { return ann.Ask("GetInventory")["VirtualCurrency"][code]; }
    /// Null when Ann has none.
    Json Instance(const char* itemId) {
        // With several instances of an item, this is the first in the list.
        return FindIn(ann.Ask("GetInventory")["Inventory"], "ItemId", itemId);
    }
    int Statistic(const char* name) { return Statistic(ann, name); }
    static int Statistic(WireClient& player, const char* name) {
        const Json found = FindIn(Info(player)["PlayerStatistics"], "StatisticName", name);
        // A statistic that the answer does not list counts as 0, so tests can expect 0 for what
        // was never earned.
        return found.is_null() ? 0 : found["Value"].get<int>();
    }
    // The price is the one the buyer claims, in CN. The answer is not checked here; pass it to
    // ErrorOf.
    static Json Buy(WireClient& buyer, const char* item, int price, const char* store = "") {
        return buyer.Ask(
            "PurchaseItem",
            {{"ItemId", item}, {"VirtualCurrency", "CN"}, {"Price", price}, {"StoreId", store}});
    }

    /// The code of a request's error or the name of a function's; null for success.
    static Json ErrorOf(const Json& answer) {
        // Both {"Error": {"Error": "NotFound"}} and {"Error": "NotFound"} give "NotFound". An
        // error object must have the inner member, since a const lookup does not add it.
        const Json error = answer.contains("Error") ? answer["Error"] : Json();
        return error.is_object() ? error["Error"] : error;
    }

    // Each entry must have `member`, as the entries are const. The match is returned as a copy, so
    // it outlives a temporary list; an empty list gives null.
    static Json FindIn(const Json& list, const char* member, const char* value) {
        for (const Json& entry : list) {
            if (entry[member] == value) return entry;
        }
        return {};
    }

    // Members are destroyed in reverse order, so the server stops before its options, the clock it
    // reads and its folder go. `options` also needs `folder` built first.
    TemporaryFolder folder;
    std::atomic<UtcTime> now{std::chrono::sys_days(std::chrono::year(2025) / 6 / 2)};
    server::ServerOptions options{.contentFolder = folder / "content",
                                  .dataFolder = folder / "data"};
    std::optional<server::Server> server;
    WireClient ann{""};

private:
    // Each key is a path below the content folder and its value becomes that file. An item may be
    // spread over files: Starter's 30 CN and Pip stand in rewards.json, its offer and its 600 s in
    // catalog.json. Tests count on these numbers, as in 1000 + 20 = 1020 for the gift, so a change
    // here reaches many of them.
    static constexpr const char* kContent = R"({
      "teams/all.json": {"teams": [{"id": "LOW", "no": 1, "ratings": [60, 60, 60]},
                                   {"id": "TOP", "no": 2, "ratings": [80, 80, 80]}]},
      "definitions/ranks.json": {"leagues": [{"name": "Rookie", "rankTo": 2}, {"name": "Talented", "rankTo": 9}]},
      "definitions/divisions.json": [{"id": "DivisionDuel", "name": "Duel", "teams": ["LOW", "TOP"], "rounds": 2}],
      "definitions/game_modes.json": [
        {"id": "ModeQuick", "name": "Quick", "mode": "QuickGame"}, {"id": "ModeLeague", "name": "League", "mode": "League"},
        {"id": "ModeDaily", "name": "Daily", "mode": "Event"}, {"id": "ModeBattle", "name": "Battle", "mode": "Online"}],
      "definitions/characters.json": [{"id": "Pip", "prices": {"CN": 100}, "speed": 7}, {"id": "Ace", "prices": {"CN": 1}}],
      "definitions/character_packs.json": [{"id": "Pack", "prices": {"CN": 150}, "items": {"Pip": 2}, "currencies": {"CA": 1}}],
      "definitions/trophies.json": [
        {"id": "Goals5", "unlock": "GoalsOverall", "count": 5, "currencies": {"CA": 2}},
        {"id": "HardWin", "unlock": "WinGame", "difficulty": "Hard"},
        {"id": "LowChampion", "unlock": "WinDivision", "division": "DivisionDuel", "team": "LOW"},
        {"id": "TopChampion", "unlock": "WinDivision", "division": "DivisionDuel", "team": "TOP"},
        {"id": "Master", "unlock": "Master"}],
      "definitions/shop_items.json": [{"id": "Gift", "currencies": {"CN": 50}}, 
        {"id": "Pass", "category": "Energy", "prices": {"CN": 10}}, {"id": "PassPack", "prices": {"CN": 10}, "items": {"Pass": 1}}],
      "definitions/rewards.json": [{"id": "Welcome"}, {"id": "Starter", "currencies": {"CN": 30}, "items": {"Pip": 1}},
                                   {"id": "Veteran", "currencies": {"CA": 1}}],
      "backend/catalog.json": {"Ace": {"CustomData": {"Rank": 2}}, "Pass": {"UsagePeriodSeconds": 60},
                               "Gift": {"Grant": {"Limit": 2, "PeriodSeconds": 3600}},
                               "Welcome": {"Welcome": true, "Reward": {"Title": "Hi", "Currency": {"CN": 20, "XP": 40}, "Items": ["Pip"]}},
                               "Starter": {"Welcome": true, "Offer": {}, "UsagePeriodSeconds": 600},
                               "Veteran": {"Welcome": true, "Offer": {"Statistic": "Wins", "Count": 1}}},
      "backend/currencies.json": {"CN": {"Initial": 1000}, "CA": {},
                                  "EN": {"Initial": 5, "RechargeMax": 5, "RechargeSeconds": 100}},
      "backend/stores.json": {"Sale": [{"ItemId": "Pip", "VirtualCurrencyPrices": {"CN": 80}}, "Pack"]},
      "backend/news.json": [{"NewsId": "hello", "Timestamp": "2025-06-01T08:30:00Z", "Body": {"Title": "Hi"}}],
      "backend/files/patch.json": {},
      "backend/title_data.json": {
        "XP": [0, 100, 150, 200],
        "Divisions": {"DivisionDuel": {"Prize": 2000, "XP": 500}},
        "OnlineBattles": {"PossibleBets": [100, 250]},
        "EventCollections": [{"EventConfigurations": [
          {"UniqueID": "derby", "Fee": 300, "Prize": 700, "XP": 400, "Leaderboard": "Derby"},
          {"UniqueID": "dear", "Fee": 5000}, {"UniqueID": "elite", "LockRank": 3}]}],
        "PrizeCalculation": {
          "QuickGame": {"InitialPrizeMoney": 100, "FactorDifficulty": [1, 2, 3, 4], "MinStatsDifference": -120,
                        "MaxStatsDifference": 120, "MinStatsDifferenceFactor": 2, "MaxStatsDifferenceFactor": 0},
          "Division": {"FactorDifficulty": [1, 2, 3, 4], "MinStats": 180, "MaxStats": 240, "MinStatsFactor": 2, "MaxStatsFactor": 1}},
        "XPCalculation": {
          "QuickGame": {"InitialXP": 40, "FactorDifficulty": [1], "MinStatsDifferenceFactor": 1},
          "Division": {"FactorDifficulty": [1], "MinStatsFactor": 1}, "Online": {"InitialXP": 200}}}
    })";
};

}  // namespace dravelin
