#include <chrono>
#include <functional>
#include <thread>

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
    void OnNetworkPlayerJoined(NetworkPlayer& player) override {
        lines.push_back(player.isLocal ? "Joined me" : "Joined " + player.name);
    }
    void OnNetworkPlayerDisconnected(NetworkPlayer& player) override {
        lines.push_back("Left " + player.name);
    }
    void OnNetworkRPC(const std::string& message, const Json& param) override {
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
    Rival rival;
    rival.client->SetListener(&rival);
    const std::string version = GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase;
    ASSERT_TRUE(rival.client->Connect({other.url, other.ticket, version}));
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
    rival.client->CreateRoom("", {.maxPlayers = 2,
                                  .customRoomProperties = {{"C0", 1}},
                                  .customRoomPropertiesForLobby = {"C0"}});
    ASSERT_TRUE(rivalHeard(2));
    ASSERT_EQ(rival.heard.back(), "Room");

    manager.FindRoom(0, 1);
    ASSERT_TRUE(Within(game, [&] { return manager.opponentPlayer != nullptr; }));
    EXPECT_EQ(told.lines, (std::vector<std::string>{"Room", "Joined me", "Joined Rival"}));
    EXPECT_EQ(manager.opponentPlayer->bet, 50);
    EXPECT_EQ(manager.opponentPlayer->backendId, other.playerId);
    EXPECT_TRUE(manager.opponentPlayer->isMasterClient);
    ASSERT_TRUE(rivalHeard(3));
    EXPECT_EQ(rival.heard.back(),
              "Joined " + PlayerAccount::Instance()->userProfile.userDisplayName);

    manager.SendRPC("OnPlayerReady", {{"Turn", 1}}, RpcTarget::AllViaServer);
    ASSERT_TRUE(rivalHeard(4));
    EXPECT_EQ(rival.heard.back(), R"(999 OnRPC ["OnPlayerReady",{"Turn":1}])");
    EXPECT_TRUE(Within(game, [&] { return told.lines.back().starts_with("OnPlayerReady"); }))
        << "a call through the server comes back to its sender";
    rival.client->SendRpc(999, "OnRPC", Json::array({"Shout", "hi"}), RpcTarget::Others);
    EXPECT_TRUE(Within(game, [&] { return told.lines.back() == R"(Shout "hi")"; }));

    rival.client->Disconnect();
    EXPECT_TRUE(Within(game, [&] { return told.lines.back() == "Left Rival"; }));
    EXPECT_EQ(manager.CountPlayers(), 2);
    manager.RemoveListener(&told);
}

}  // namespace
}  // namespace dravelin
