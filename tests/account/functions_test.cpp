/*
 * Runs server functions through the account and checks that their answers update the player,
 * repeat the call when asked to, and end in a callback even when they cannot be read. Answers
 * queued with Spy().Return() are used up in order, one for each call that goes out. The tests
 * after them check title data, tournament resets and player data. ServerFunctions logs in from its
 * constructor, while the AccountData tests log in themselves, because what they serve or edit has
 * to be in place before the login reads it.
 */
#include "account/account_fixture.h"
#include "account/player/function_result.h"
#include "account/social/social_records.h"
#include "online/network_manager.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ServerFunctions : public AccountTest {
protected:
    ServerFunctions() { LogInQuietly(); }

    Outcome Call(const Json& arguments = {}) {
        return Do([&](auto done, auto failed) {
            // The result is stored before done() reports success. A failed call leaves it alone,
            // so it then still holds the answer of an earlier call.
            const auto keep = [this, done](const Json& returned) {
                result = returned;
                done();
            };
            Account().ExecuteServerScript("F", arguments, keep, failed);
        });
    }

    Json result;
};

TEST_F(ServerFunctions, AreRepeatedWhileTheResultHasIterate) {
    // The key alone counts, not its value: true, false and null each cause another call. With the
    // final answer that makes four calls, numbered 0 to 3.
    for (const Json& value : {Json(true), Json(false), Json()}) {
        Spy().Return("F", {{"Iterate", value}});
    }
    Spy().Return("F", {{"Done", 1}});
    // The caller's own Iteration of 7 is overwritten, as the count belongs to the account and
    // starts at 0.
    EXPECT_EQ(Call({{"Platform", "Mine"}, {"Iteration", 7}}).Text(), "success");
    EXPECT_EQ(result.dump(), R"({"Done":1})");
    EXPECT_EQ(Spy().sent.at(0).fields["Iteration"], 0);
    // Compared as text, so the order counts too: the caller's arguments keep their places and the
    // account adds its own behind them.
    EXPECT_EQ(Spy().sent.back().fields.dump(),
              R"({"Platform":"Mine","Iteration":3,"GameVersion":"1.0.0",)"
              R"("IsGuest":true,"IsFacebook":false})");
}

TEST_F(ServerFunctions, BringTheAccountUpToDate) {
    // UserData comes as text that holds JSON and UserReadOnlyData as a plain object; both forms
    // have to be understood.
    Spy().Return("F", Json::parse(R"({
        "UserInventory": {"Inventory": [{"ItemId": "Bobble", "ItemInstanceId": "b"}],
                          "VirtualCurrency": {"CN": 7}},
        "UserData": "{\"Data\": {\"Location\": {\"Value\": \"at\"}}}",
        "UserReadOnlyData": {"Data": {"FinishedEventsUniqueID": {"Value": "[\"Derby\"]"}}},
        "UserStatistics": [{"StatisticName": "XP", "Value": 120}]})"));
    Call();
    EXPECT_TRUE(Item("Bobble").unlocked());
    EXPECT_EQ(User().coins(), 7);
    EXPECT_EQ(Account().GetOfflineCurrency("CN"), 7);
    EXPECT_EQ(User().userCountryCode, "AT");
    EXPECT_TRUE(User().DidPlayEvent("Derby") && !User().DidPlayEvent("derby"));
    EXPECT_EQ(User().xp(), 120);

    // An inventory list replaces the old one, so an empty list takes the item away. What an answer
    // leaves out stays as it was: there is no VirtualCurrency here, so the 7 coins remain, and the
    // empty Data does not erase the finished event.
    Spy().Return("F", Json::parse(R"({"UserInventory": {"Inventory": []},
                                      "UserReadOnlyData": {"Data": {}}})"));
    Call();
    EXPECT_FALSE(Item("Bobble").unlocked());
    EXPECT_EQ(User().coins(), 7);
    EXPECT_TRUE(User().DidPlayEvent("Derby"));
}

TEST_F(ServerFunctions, AlwaysEndInOneCallback) {
    // None of these is an object with the key Iterate. The array merely contains the word, so it
    // must not cause a repeat.
    for (const Json& plain : {Json(), Json(5), Json::array({"Iterate"})}) {
        Spy().Return("F", plain);
        EXPECT_EQ(Call().Text(), "success");
        EXPECT_EQ(result, plain);
    }

    // The queued answers are used up, so F fails here as an unknown function.
    const Outcome unknown = Call();
    EXPECT_EQ(unknown.Text(), "Script Execution Error, UnknownFunction , No such function");
    EXPECT_EQ(unknown.error.backendError->ErrorMessage, "F(), UnknownFunction");

    const int coins = User().coins();
    // The number in place of a statistics list makes the answer unreadable, although its currency
    // part is well formed.
    Spy().Return("F", Json::parse(R"({"UserInventory": {"VirtualCurrency": {"CN": 1}},
                                      "UserStatistics": 3})"));
    const Outcome unreadable = Call();
    // Comes to 1 for a single failure and to -1 if the answer had been taken as a success.
    EXPECT_EQ(unreadable.failures - unreadable.successes, 1);
    EXPECT_TRUE(unreadable.error.HasCode(1210));
    // The one coin from the broken answer must not show up, so the parts that could be read are
    // not applied either.
    EXPECT_EQ(User().coins(), coins);

    Account().InvalidateSession();
    Spy().sent.clear();
    EXPECT_EQ(Call().Text(), "No user logged in");
    // Without a session the call fails on this side, before anything is sent.
    EXPECT_THAT(Spy().sent, IsEmpty());
}

TEST_F(ServerFunctions, CanBeReadAsARecord) {
    using History = GameEnginePlayerAccountGetHistoryResult;
    // Iterate does not repeat a call that asks for a record. Otherwise the first call would go out
    // again, and its score of 3 would not be heard.
    Spy().Return("F", Json::parse(R"({"Games": [{"Score": 3}], "Iterate": true})"));
    Spy().Return("F", {{"Games", "none"}});
    std::vector<int> heard;
    for (int call = 0; call < 2; ++call) {
        Account().ExecuteServerScript<History>(
            "F", {}, [&](const auto& history) { heard.push_back(history->Games.at(0).Score); },
            [&](const auto& error) { heard.push_back(error.backendError->Error); });
    }
    AwaitBackend(game);
    EXPECT_THAT(heard, ElementsAre(3, 1210));
}

using AccountData = AccountTest;

TEST_F(AccountData, TitleDataKeepsTheDefaultsOfWhatItLeavesOut) {
    ServeTitleData({{"Network", R"({"EventsUpdateRate": 30, "RealtimeCloudRegionCode": 2,
                                    "RealtimeProtocol": [{"Value": 4}]})"},
                    {"MatchMaker", R"({"Rules": [{"Type": "Host"}]})"},
                    {"GameConfiguration", ""},
                    {"Stores", ""}});
    const PlayerAccountTitleData& data = LogIn(game).titleData;
    EXPECT_EQ(data.Network.EventsUpdateRate, 30);
    // The served Network text does not mention the session duration, so the default stands beside
    // the values that were given.
    EXPECT_EQ(Account().loginSessionDurationInSeconds, 14400);
    EXPECT_EQ(NetworkManager::Instance()->connectRegionCode, CloudRegionCode::asia);
    EXPECT_EQ(NetworkManager::Instance()->connectProtocol, ConnectionProtocol::WebSocket);
    EXPECT_EQ(data.MatchMaker.Rules.at(0).Time, -1);
    EXPECT_TRUE(data.GameConfiguration);
    EXPECT_THAT(Account().stores, IsEmpty());
}

TEST(TitleDataTexts, JoinIntoOneObjectWhateverTheirKeysHold) {
    // Values are placed in the object as JSON and not as strings, so the text 1 becomes a number,
    // while keys are escaped to survive quotes and backslashes.
    const std::string joined = GameEnginePlayerAccount::JSONDictionaryToJSONString(
        {{"Stores", R"(["Coins"])"}, {"Tips", ""}, {R"(a"b\c)", "1"}});
    EXPECT_EQ(Json::parse(joined), Json({{"Stores", Json::array({"Coins"})}, {R"(a"b\c)", 1}}))
        << "the empty text is left out";
}

TEST_F(AccountData, TheShippedTitleDataFillsEveryKey) {
    const Json data = GameEngineJson::ToJson(LogIn(game).titleData);
    // For this JSON type, empty() is true for null, an empty list and an empty object, but never
    // for a string or number, so this finds keys without content and not blank texts.
    for (const auto& [key, value] : data.items()) EXPECT_FALSE(value.empty()) << key;
}

TEST_F(AccountData, TournamentsLearnWhenTheyEnd) {
    // Has to be the same midnight that NextReset names below, so the driver's start time must be
    // noon UTC on the day before.
    const UtcTime tomorrow = DriverOptions().startTime + std::chrono::hours(12);
    Spy().edits["GetLeaderboard"] = [](Json& answer) {
        answer["NextReset"] = "2025-06-03T00:00:00Z";
    };
    PlayerAccountTitleData& data = LogIn(game).titleData;
    EXPECT_EQ(data.Tournaments->WeeklyTournament->resetTime, tomorrow);
    EXPECT_EQ(data.Tournaments->DailyTournament->resetTime, tomorrow);

    Spy().sent.clear();
    data.UpdateResetTimes();
    EXPECT_THAT(Spy().sent, IsEmpty());
    // The reset is 12 hours away, so 13 hours lead past it and the times are asked for again, once
    // for each of the two tournaments. Before that, nothing was sent.
    Engine::Get<Clock>().Advance(std::chrono::hours(13));
    data.UpdateResetTimes();
    EXPECT_THAT(Spy().Names(), ElementsAre("GetLeaderboard", "GetLeaderboard"));
}

TEST_F(AccountData, PlayerDataIsReadableAtOnceAndTheLastWriteWins) {
    Account().UpdatePlayerData("A", "offline");
    // A write made before the login is not kept.
    EXPECT_EQ(Account().GetLocalUserData("A"), std::nullopt);
    LogIn(game);
    for (int i = 1; i <= 20; ++i) Account().UpdatePlayerData("A", std::to_string(i));
    EXPECT_EQ(Account().GetLocalUserData("A"), "20");

    std::string stored;
    // Asks the backend through the adapter, since the local copy would show 20 even if the writes
    // had been stored in the wrong order.
    Adapter().GetUserData({"A"}, [&](const auto& records) { stored = records.at("A").Value; }, {});
    AwaitBackend(game);
    EXPECT_EQ(stored, "20");
}

}  // namespace
}  // namespace dravelin
