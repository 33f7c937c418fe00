/*
 * Gives each test a running engine with the game's data, a temporary save folder, a fixed clock
 * and an account that records requests. Tests reach the game's singletons through the static
 * accessors, feed them with the helpers for title data, items, teams and divisions, and read the
 * account's lists to see what was sent. Restart builds the engine again over the same folder, so
 * what was saved there carries over while definitions added by a test have to be added again.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "account/player_account.h"
#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "framework/storage/storage.h"
#include "platform/formats/json.h"
#include "platform/system/folders.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace dravelin {

/// An account that keeps what would go to the backend.
class RecordingAccount : public PlayerAccount {
public:
    struct Call {
        std::string function;
        Json arguments;
    };

    bool loggedIn = true;
    // Makes updates answer with an error. They are still recorded, and playerData still changes.
    bool failsUpdates = false;
    std::vector<Call> calls;
    std::vector<PlayerDataUpdate> updates;
    // The latest value for each key, merged over the updates, whereas updates keeps them one by
    // one.
    UserDataRecords playerData;

    bool IsUserLoggedIn() const override { return loggedIn; }
    // Neither callback is called, so code under test gets no answer to a script call.
    void ExecuteServerScript(std::string_view function, const Json& arguments, const OnResult&,
                             const OnScriptError&) override {
        calls.push_back({std::string(function), arguments});
    }
    using PlayerAccount::UpdatePlayerData;
    // Answers before it returns, with at most one of the two callbacks.
    void UpdatePlayerData(const PlayerDataUpdate& update, OnSuccess onSuccess,
                          OnBackendError onError) override {
        updates.push_back(update);
        for (const auto& [key, value] : update) playerData[key] = {value};
        if (failsUpdates && onError) onError({});
        if (!failsUpdates && onSuccess) onSuccess();
    }
};

/// The game's data on a fresh save, with means to add definitions beside the shipped ones.
class DataTest : public testing::Test {
protected:
    DataTest() { Restart(); }

    // Initialize comes last, when the save folder, the clock and the account are in place.
    void Restart(std::uint64_t seed = 1) {
        engine.reset();
        engine.emplace(seed);
        Engine::Get<Folders>().SetData(folder.Path());
        Engine::Get<Clock>().Set(kNow);
        CreateNode("PlayerAccount").Add<RecordingAccount>();
        GameProfile::Initialize();
    }

    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static SeasonManager& Seasons() { return *SeasonManager::Instance(); }
    static TeamManager& Teams() { return *TeamManager::Instance(); }
    static GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }
    static RecordingAccount& Account() {
        // The cast is unchecked and holds because Restart creates the account as a
        // RecordingAccount.
        return static_cast<RecordingAccount&>(*PlayerAccount::Instance());
    }

    static void ReceiveTitleData(const std::map<std::string, std::string>& texts) {
        Account().TitleDataReceived(texts);
        Account().OnTitleDataReceived();
    }

    template <class Item = GameEngineItemDefinition>
    static Item& AddItem(std::string id, ItemType type = ItemType::Purchasable) {
        // The profile keeps ownership; the registry and the lists are given the item by reference
        // or pointer.
        Item& item = Profile().Keep(std::make_unique<Item>());
        item.name = item.itemID = item.itemName = std::move(id);
        item.itemType = type;
        Items::Instance()->AddItem(item);
        // Characters are also expected in these two lists. The test is for the exact type, so a
        // class derived from CharacterDefinition is not added to them.
        if constexpr (std::same_as<Item, CharacterDefinition>) {
            Profile().characterDefinitions.push_back(&item);
            Items::Instance()->characterItems.push_back(&item);
        }
        return item;
    }

    static void Give(GameEngineItemDefinition& item, std::string instanceId, int uses = 1) {
        item.AddInstance({.ItemInstanceId = std::move(instanceId), .RemainingUses = uses});
    }

    /// The nth team is "Tnn", with the name "Team nn". Its number is beyond every shipped one.
    TeamDefinition& AddTeam() {
        auto& team = Profile().Keep(std::make_unique<TeamDefinition>());
        // The first team gets 1001. The content loader accepts numbers up to 998, so no shipped
        // team can share it.
        team.no = 1000 + ++teamsAdded_;
        team.uniqueID = team.nameShort_ = fmt::format("T{:02}", teamsAdded_);
        team.nameTeam_ = fmt::format("Team {:02}", teamsAdded_);
        team.winFactor = 100;
        Profile().teamDefinitions.push_back(&team);
        return team;
    }

    struct Format {
        int teams = 4;
        int rounds = 0;
        int koTeams = 0;
        int bestOf = 1;
        std::string id = "Test";
    };

    DivisionDefinition& AddDivision(const Format& format) {
        auto& division = AddItem<DivisionDefinition>(format.id, ItemType::AlwaysUnlocked);
        for (int team = 0; team < format.teams; ++team) division.teams.push_back(&AddTeam());
        division.rounds = format.rounds;
        division.KoTeams = format.koTeams;
        division.KoBestof = format.bestOf;
        // Asked only once rounds and knockout teams are set. Eight teams give 8 / 4 = 2 here; the
        // division drops a remainder.
        if (division.HasGroups()) division.groupPhase = {true, format.teams / 4, 4, division.teams};
        // Comes after the teams and the format, from which the table is to be built.
        division.BuildRoundTable();
        Profile().seasonDefinitions.push_back(&division);
        return division;
    }

    static constexpr UtcTime kNow = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2);

    TemporaryFolder folder;
    // Declared after the folder and therefore destroyed before it.
    std::optional<Engine> engine;

private:
    // Restart leaves it alone, so team numbers go on counting within a test.
    int teamsAdded_ = 0;
};

}  // namespace dravelin
