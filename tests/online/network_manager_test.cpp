#include "online/network_manager.h"

#include <gtest/gtest.h>

#include "support/fake_realtime.h"
#include "support/game_driver.h"
#include "support/log_capture.h"

namespace dravelin {
namespace {

/// Writes down what it hears, as "Joined 1" or "Left 2".
class RecordingListener : public INetworkManagerListener {
public:
    std::vector<std::string> heard;
    std::function<void()> onConnectedMaster;

    void OnNetworkConnectedMaster() override {
        heard.push_back("Master");
        if (onConnectedMaster) onConnectedMaster();
    }
    void OnNetworkRoomJoined() override { heard.push_back("Room"); }
    void OnNetworkPlayerJoined(NetworkPlayer& player) override {
        heard.push_back("Joined " + std::to_string(player.id));
    }
    void OnNetworkPlayerDisconnected(NetworkPlayer& player) override {
        heard.push_back("Left " + std::to_string(player.id));
    }
    void OnNetworkRoomJoinRandomFailed(int errorCode) override {
        heard.push_back("NoRoom " + std::to_string(errorCode));
    }
    void OnNetworkRPC(const std::string& message, const Json& param) override {
        heard.push_back(message + " " + param.dump());
    }
};

/// A client of the fake service that stands for the other device.
class Opponent : public RealtimeClient::Listener {
public:
    explicit Opponent(FakeRealtimeService& service) : client(service.MakeClient()) {
        client->SetListener(this);
        client->Connect({"", "", "1.0.0"});
        client->Service();
    }

    std::unique_ptr<FakeRealtimeClient> client;
    std::vector<std::string> heard;

    void OnConnectedToRealtime() override {}
    void OnConnectedToMaster() override {}
    void OnFailedToConnectToRealtime(DisconnectCause) override {}
    void OnConnectionFail(DisconnectCause) override {}
    void OnDisconnectedFromRealtime() override {}
    void OnJoinedLobby() override {}
    void OnLobbyStatisticsUpdate() override {}
    void OnCreateRoomFailed(int, const std::string&) override {}
    void OnRealtimeRandomJoinFailed(int code, const std::string&) override {
        heard.push_back("NoRoom " + std::to_string(code));
    }
    void OnRealtimeJoinRoomFailed(int, const std::string&) override {}
    void OnJoinedRoom() override { heard.push_back("Room"); }
    void OnLeftRoom() override {}
    void OnRealtimePlayerConnected(const RealtimeParticipant&) override {}
    void OnRealtimePlayerDisconnected(const RealtimeParticipant&) override {}
    void OnMasterClientSwitched(int) override {}
    void OnPlayerPropertiesChanged(const RealtimeParticipant&) override {}
    void OnRoomPropertiesChanged() override {}
    void OnRpc(int view, const std::string& method, int, const Json& args) override {
        heard.push_back(std::to_string(view) + " " + method + " " + args.dump());
    }
};

class NetworkManagerTest : public testing::Test {
protected:
    // Before the game, which sets it as it boots.
    FakeRealtimeService* service = nullptr;
    GameDriver game{{.prepare = [this] { service = &FakeRealtimeService::Install(); }}};
    NetworkManager& manager = *NetworkManager::Instance();
    RecordingListener listener;

    void SetUp() override { manager.AddListener(&listener); }
    void TearDown() override { manager.RemoveListener(&listener); }

    void ConnectToMaster() {
        manager.Connect();
        game.RunFrames(2);
        ASSERT_TRUE(manager.IsConnectedAndReady());
    }

    /// The opponent hosts a room of two, and the manager joins it.
    std::unique_ptr<Opponent> JoinOpponentsRoom() {
        auto opponent = std::make_unique<Opponent>(*service);
        opponent->client->SetLocalPlayer("Rival", {{"Rank", 1}});
        RealtimeRoomOptions options;
        options.maxPlayers = 2;
        options.customRoomProperties = {{"C0", 1}};
        options.customRoomPropertiesForLobby = {"C0"};
        opponent->client->CreateRoom("", options);
        opponent->client->Service();
        manager.FindRoom(0, 1);
        game.RunFrames(2);
        opponent->client->Service();
        return opponent;
    }
};

TEST_F(NetworkManagerTest, AListenerThatRemovesItselfLetsTheOthersHearAndHearsNothingMore) {
    RecordingListener leaver;
    RecordingListener late;
    // Registered during the event, so it hears only the next one.
    leaver.onConnectedMaster = [&] {
        manager.RemoveListener(&leaver);
        manager.AddListener(&late);
    };
    manager.RemoveListener(&listener);
    manager.AddListener(&leaver);
    manager.AddListener(&listener);
    manager.AddListener(&listener);

    manager.OnConnectedToMaster();
    manager.OnConnectedToMaster();

    EXPECT_EQ(leaver.heard, std::vector<std::string>{"Master"});
    EXPECT_EQ(late.heard, std::vector<std::string>{"Master"});
    // Registered twice, it hears twice; one removal leaves one registration.
    EXPECT_EQ(listener.heard.size(), 4u);
    manager.RemoveListener(&listener);
    manager.OnConnectedToMaster();
    EXPECT_EQ(listener.heard.size(), 5u);
    manager.RemoveListener(&late);
}

TEST_F(NetworkManagerTest, WithoutARealtimeClientEveryOperationDoesNothing) {
    Engine::Get<RealtimeServices>().makeRealtimeClient = nullptr;
    manager.Connect();
    manager.FindRoom(0, 3);
    manager.SendRPC("Hello", 1, RpcTarget::All);
    manager.LeaveRoom();
    manager.PauseMessageQueue();
    game.RunFrames(2);
    EXPECT_FALSE(manager.IsConnected());
    EXPECT_EQ(manager.Realtime(), nullptr);
    EXPECT_EQ(manager.GetPlayersOnline(), -1);
    EXPECT_EQ(manager.GetPlayerCountInLobby(""), -1);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(NetworkManagerTest, JoiningARoomAnnouncesTheLocalPlayerFirstAndALeaverStaysListed) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();

    // The opponent is actor 1, this device actor 2.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Master", "Room", "Joined 2", "Joined 1"}));
    ASSERT_NE(manager.localPlayer, nullptr);
    ASSERT_NE(manager.opponentPlayer, nullptr);
    EXPECT_EQ(manager.localPlayer->id, 2);
    EXPECT_TRUE(manager.opponentPlayer->isOpponent);
    EXPECT_TRUE(manager.opponentPlayer->isMasterClient);
    EXPECT_EQ(manager.opponentPlayer->rank, 1);

    opponent->client->LeaveRoom(false);
    game.RunFrames(1);
    EXPECT_EQ(listener.heard.back(), "Left 1");
    EXPECT_EQ(manager.CountPlayers(), 2);
    ASSERT_NE(manager.GetPlayer(1), nullptr);
    EXPECT_EQ(manager.GetPlayer(1)->connectionState, NetworkPlayer::ConnectionState::Disconnected);
    EXPECT_TRUE(manager.localPlayer->isMasterClient);
}

TEST_F(NetworkManagerTest, APlayerWhoEntersLaterIsAnnouncedOnEntryAndTheFullRoomCloses) {
    ConnectToMaster();
    manager.CreateRoom();
    game.RunFrames(2);
    ASSERT_EQ(listener.heard, (std::vector<std::string>{"Master", "Room", "Joined 1"}));

    Opponent opponent(*service);
    opponent.client->JoinRandomRoom(Json::object(), 2, MatchmakingMode::FillRoom, "");
    opponent.client->Service();
    game.RunFrames(2);
    EXPECT_EQ(listener.heard.back(), "Joined 2");
    EXPECT_TRUE(manager.IsRoomActiveAndFull());
    ASSERT_EQ(service->Rooms().size(), 1u);
    EXPECT_FALSE(service->Rooms()[0]->open);
}

TEST_F(NetworkManagerTest, ManagerCallsReachBothSidesAndMalformedOnesAreDropped) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();
    LogCapture log;

    manager.SendRPC("OnPlayerReady", {{"Turn", 1}}, RpcTarget::AllViaServer);
    opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC", Json::array({7, 8}),
                              RpcTarget::Others);
    opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC",
                              Json::array({"Shout", "hi"}), RpcTarget::Others);
    game.RunFrames(1);
    opponent->client->Service();

    EXPECT_EQ(opponent->heard.back(), "999 OnRPC [\"OnPlayerReady\",{\"Turn\":1}]");
    const std::vector<std::string> calls(listener.heard.end() - 2, listener.heard.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"OnPlayerReady {\"Turn\":1}", "Shout \"hi\""}));
    EXPECT_TRUE(log.Contains("malformed call"));
}

TEST_F(NetworkManagerTest, APausedQueueHoldsWhatArrivesInOrderUntilResumed) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();
    manager.PauseMessageQueue();
    for (int call = 1; call <= 3; ++call) {
        opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC",
                                  Json::array({"N", call}), RpcTarget::Others);
    }
    game.RunFrames(3);
    EXPECT_NE(listener.heard.back(), "N 3");
    manager.ResumeMessageQueue();
    game.RunFrames(1);
    const std::vector<std::string> calls(listener.heard.end() - 3, listener.heard.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"N 1", "N 2", "N 3"}));
}

}  // namespace
}  // namespace dravelin
