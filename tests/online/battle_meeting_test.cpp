/*
 * Drives the game's network manager and separate realtime clients through one relay, and checks
 * that two players meet, that calls pass both ways, that only a long absence costs the connection,
 * and that the largest player properties still get through. Each side is watched by a listener
 * that appends a line of text per event, so the tests wait for a number of lines or for the last
 * one. Log-in comes first, since the realtime connection takes its ticket, and a room is created
 * only once "Master" has been heard. Conditions that wait for a rival also service its client.
 */
#include <chrono>
#include <functional>
#include <limits>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "framework/core/game_engine.h"
#include "online/network_manager.h"
#include "platform/services/backend_address.h"
#include "support/account_driver.h"
#include "support/game_driver.h"
#include "support/realtime_rival.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

/// Writes down what the manager tells.
class Told : public INetworkManagerListener {
public:
    std::vector<std::string> lines;

    void OnNetworkRoomJoined() override { lines.push_back("Room"); }
    void OnNetworkDisconnected() override { lines.push_back("Disconnected"); }
    void OnNetworkPlayerJoined(NetworkPlayer& player) override {
        // The local player is written without its name, so the expected lines do not depend on the
        // account.
        lines.push_back(player.isLocal ? "Joined me" : "Joined " + player.name);
    }
    void OnNetworkPlayerDisconnected(NetworkPlayer& player) override {
        lines.push_back("Left " + player.name);
    }
    void OnNetworkRPC(const std::string& message, const Json& param) override {
        // dump() keeps the JSON quotes, so the text hi is written as Shout "hi".
        lines.push_back(message + " " + param.dump());
    }
};

TEST(BattleMeeting, TwoPlayersOfTheRealServerMeetByRankAndCallEachOther) {
    GameDriver game;
    LogIn(game);
    NetworkManager& manager = *NetworkManager::Instance();
    Told told;
    manager.AddListener(&told);
    manager.Connect();
    ASSERT_TRUE(Within(game, [&] { return manager.IsConnectedAndReady(); }));

    WireClient other(Engine::Get<BackendAddress>().url);
    other.LogIn("rival's phone");
    // The relay shows the name of the account, whatever its player publishes.
    other.Ask("SetDisplayName", {{"DisplayName", "Rival"}});
    // The wire client holds the account's session; this one plays in the room with that session's
    // ticket.
    Rival rival;
    rival.client->SetListener(&rival);
    const std::string version = GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase;
    ASSERT_TRUE(rival.client->Connect({other.url, other.ticket, version}));
    // Counts every line since the start, not the new ones: 1 is "Master", 2 "Room", 3 the join and
    // 4 the call.
    const auto rivalHeard = [&](std::size_t count) {
        return Within(game, [&] {
            rival.client->Service();
            return rival.heard.size() >= count;
        });
    };
    ASSERT_TRUE(rivalHeard(1));
    ASSERT_EQ(rival.heard.back(), "Master");
    rival.client->SetLocalPlayer("Rival",
                                 {{"Rank", 1}, {"Bet", 50}, {"BackendId", other.playerId}});
    // C0 carries the rank and is listed for the lobby too, so that a search can filter on it. With
    // two places, one opponent fills the room.
    rival.client->CreateRoom("", {.maxPlayers = 2,
                                  .customRoomProperties = {{"C0", 1}},
                                  .customRoomPropertiesForLobby = {"C0"}});
    ASSERT_TRUE(rivalHeard(2));
    ASSERT_EQ(rival.heard.back(), "Room");

    // The rival already hosts at rank 1, so this search joins its room instead of opening another.
    // That is why the opponent turns out to be the master client.
    manager.FindRoom(0, 1);
    ASSERT_TRUE(Within(game, [&] { return manager.opponentPlayer != nullptr; }));
    // The whole list is compared, so the order counts and no further event may have been told by
    // now.
    EXPECT_EQ(told.lines, (std::vector<std::string>{"Room", "Joined me", "Joined Rival"}));
    EXPECT_EQ(manager.opponentPlayer->bet, 50);
    EXPECT_EQ(manager.opponentPlayer->backendId, other.playerId);
    EXPECT_TRUE(manager.opponentPlayer->isMasterClient);
    ASSERT_TRUE(rivalHeard(3));
    EXPECT_EQ(rival.heard.back(),
              "Joined " + PlayerAccount::Instance()->userProfile.userDisplayName);

    manager.SendRPC("OnPlayerReady", {{"Turn", 1}}, RpcTarget::AllViaServer);
    ASSERT_TRUE(rivalHeard(4));
    // SendRPC packs the message and its parameter into one array and sends it as OnRPC on view
    // 999. The rival sees that raw form.
    EXPECT_EQ(rival.heard.back(), R"(999 OnRPC ["OnPlayerReady",{"Turn":1}])");
    EXPECT_TRUE(Within(game, [&] { return told.lines.back().starts_with("OnPlayerReady"); }))
        << "a call through the server comes back to its sender";
    // The same packing done by hand the other way: the manager takes the first entry as the
    // message and the second as its parameter.
    rival.client->SendRpc(999, "OnRPC", Json::array({"Shout", "hi"}), RpcTarget::Others);
    EXPECT_TRUE(Within(game, [&] { return told.lines.back() == R"(Shout "hi")"; }));

    rival.client->Disconnect();
    EXPECT_TRUE(Within(game, [&] { return told.lines.back() == "Left Rival"; }));
    // A player whose connection has ended still counts, so one present and one gone make 2.
    EXPECT_EQ(manager.CountPlayers(), 2);
    // The manager was given the address of a local, so it must let go before the scope ends.
    manager.RemoveListener(&told);
}

TEST(BattleMeeting, InTheBackgroundTheConnectionIsKeptForItsTimeOutAndThenLost) {
    GameDriver game;
    LogIn(game);
    NetworkManager& manager = *NetworkManager::Instance();
    Told told;
    manager.AddListener(&told);
    // The two absences lie on either side of this bound: 25 seconds keep the connection, 31 lose
    // it.
    manager.SetBackgroundTimeOut(30);
    manager.Connect();
    ASSERT_TRUE(Within(game, [&] { return manager.IsConnectedAndReady(); }));

    game.LeaveFor(std::chrono::seconds(25));
    // Time enough for the end of the connection to arrive, had it ended.
    EXPECT_FALSE(Within(
        game, [&] { return !manager.IsConnected(); }, 1));
    EXPECT_TRUE(manager.IsConnectedAndReady());

    game.LeaveFor(std::chrono::seconds(31));
    ASSERT_TRUE(Within(game, [&] { return !manager.IsConnected(); }));
    // The cause tells a connection that timed out from one that was closed on request.
    EXPECT_EQ(manager.lastDisconnectCause, DisconnectCause::ClientTimeout);
    EXPECT_EQ(told.lines.back(), "Disconnected");
    manager.RemoveListener(&told);
}

/// The most that a battle player publishes: every text at the bound that a reader keeps to.
Json LargestProperties(const std::string& backendId) {
    const std::string text(64, 'x');
    Json properties{{"Rank", std::numeric_limits<int>::max()},
                    {"ProfileImage", std::string(30000, 'J')},
                    {"AvatarURL", std::string(2048, 'u')},
                    {"Location", text},
                    {"Bet", std::numeric_limits<int>::max()},
                    {"BackendId", backendId},
                    {"Team", text}};
    // Eleven slots of four fields add 44 texts, with keys from Player0Name to Player10Purchased.
    for (int slot = 0; slot < 11; ++slot) {
        for (const char* field : {"Name", "No", "Default", "Purchased"}) {
            properties["Player" + std::to_string(slot) + field] = text;
        }
    }
    return properties;
}

TEST(BattleMeeting, TwoPlayersWhoPublishTheMostStillMeet) {
    GameDriver game;
    const std::string version = GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase;
    const std::string url = Engine::Get<BackendAddress>().url;
    WireClient hostLogin(url), joinerLogin(url);
    hostLogin.LogIn("host's phone");
    joinerLogin.LogIn("joiner's phone");
    Rival host, joiner;
    // Looks at the last line only, so earlier lines are passed over. Both clients are serviced
    // whichever one is awaited, because the host's room and the joiner's arrival concern the two
    // of them.
    const auto heard = [&](Rival& rival, const std::string& line) {
        return Within(game, [&] {
            host.client->Service();
            joiner.client->Service();
            return !rival.heard.empty() && rival.heard.back() == line;
        });
    };
    const std::string longestName(128, 'n');
    // The properties are set after "Master" and before any room is entered, so each player brings
    // them along when it joins.
    for (auto [rival, login] : {std::pair{&host, &hostLogin}, std::pair{&joiner, &joinerLogin}}) {
        rival->client->SetListener(rival);
        ASSERT_TRUE(rival->client->Connect({login->url, login->ticket, version}));
        ASSERT_TRUE(heard(*rival, "Master"));
        rival->client->SetLocalPlayer(longestName, LargestProperties(login->playerId));
    }
    // Two of them would not have fitted the frames that the service used to allow.
    const std::size_t published = Json::to_msgpack(LargestProperties(joinerLogin.playerId)).size();
    // The fixed texts alone take 30000 + 2048 + 2 * 64 + 44 * 64 = 34992 bytes. Twice that is
    // above 65536, and it leaves 5968 bytes below the 40960 of the next check for keys, numbers
    // and the id.
    EXPECT_GT(2 * published, std::size_t{64} << 10);
    EXPECT_LT(published, std::size_t{40} << 10) << "as docs/protocol.md says";

    host.client->CreateRoom("", {.maxPlayers = 2,
                                 .customRoomProperties = {{"C0", 1}},
                                 .customRoomPropertiesForLobby = {"C0"}});
    ASSERT_TRUE(heard(host, "Room"));
    // The filter names the lobby property set by the host, whose room must exist by now for the
    // join to find it.
    joiner.client->JoinRandomRoom(Json::object(), 2, MatchmakingMode::FillRoom, "C0 = 1");
    ASSERT_TRUE(heard(joiner, "Room"));
    ASSERT_EQ(joiner.client->Participants().size(), 2u);
    // With the rank that the server knows of the account, a new one's first.
    Json hostsProperties = LargestProperties(hostLogin.playerId);
    hostsProperties["Rank"] = 1;
    // The host entered first and so stands at index 0. Comparing the whole object shows that no
    // long text was cut on the way.
    EXPECT_EQ(joiner.client->Participants()[0].properties, hostsProperties);
    // Shown to the other by the name that the games give an account without a display name.
    ASSERT_TRUE(heard(host, "Joined Guest_" + joinerLogin.playerId));
    EXPECT_EQ(joiner.client->State(), RealtimeState::Joined);
}

}  // namespace
}  // namespace dravelin
