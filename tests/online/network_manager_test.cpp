/*
 * Checks the network manager against fake realtime and chat services: rooms and their players,
 * calls between devices, matchmaking searches, the properties players publish, and chat
 * challenges. The main fixture installs both fakes as the game boots and registers a listener that
 * writes events down as strings, while an Opponent or a Silent chat client plays the other side.
 * What one side sends reaches the other only when that side is serviced, the manager by
 * game.RunFrames and a peer by its own Service call, so tests act, run frames and then compare.
 * The chat fixture builds on the first and adds a login and a friend's client.
 */
#include "online/network_manager.h"

#include <regex>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/definitions/team_definition.h"
#include "data/profile/game_profile.h"
#include "online/chat/chat_message.h"
#include "online/match_maker.h"
#include "online/network_manager_listener_component.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/backend_address.h"
#include "protocol/shown_names.h"
#include "support/account_driver.h"
#include "support/fake_chat.h"
#include "support/fake_realtime.h"
#include "support/game_driver.h"
#include "support/log_capture.h"
#include "support/realtime_peer.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

/// Writes down what it hears, as "Joined 1" or "Left 2".
class RecordingListener : public INetworkManagerListener {
public:
    // Kept in order of arrival, so one comparison of the vector checks both which events came and
    // in what sequence.
    std::vector<std::string> heard;
    // Runs inside the master event, after that event was written down, so a test can change the
    // manager's listeners while the manager is still notifying them.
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
        // dump() writes compact JSON, so an object is heard as OnPlayerReady {"Turn":1} and a
        // string parameter keeps its quotes, as in Shout "hi".
        heard.push_back(message + " " + param.dump());
    }
    void OnChallengeRequestReceived(const GameEngineChallengeRequest& request) override {
        heard.push_back("Challenge " + request.playerID + " " + request.uid);
    }
    void OnChallengeRequestAborted(const GameEngineChallengeRequest& request) override {
        heard.push_back("Aborted " + request.uid);
    }
    void OnChallengeRequestRejected(const GameEngineChallengeRequest& request,
                                    const std::string& reason) override {
        heard.push_back("Ignored " + request.uid + " " + reason);
    }
    void OnChatPrivateMessage(const GameEngineChatMessage& message) override {
        heard.push_back("Private " + message.senderPlayerID());
    }
};

/// A client of the fake service that stands for the other device.
class Opponent : public FakeRealtimePeer {
public:
    using FakeRealtimePeer::FakeRealtimePeer;

    std::vector<std::string> heard;

    void OnRealtimeRandomJoinFailed(int code, const std::string&) override {
        heard.push_back("NoRoom " + std::to_string(code));
    }
    void OnJoinedRoom() override { heard.push_back("Room"); }
    void OnRpc(int view, const std::string& method, int, const Json& args) override {
        heard.push_back(std::to_string(view) + " " + method + " " + args.dump());
    }
};

class NetworkManagerTest : public testing::Test {
protected:
    // Before the game, which sets them as it boots.
    FakeRealtimeService* service = nullptr;
    FakeChatService* chat = nullptr;
    GameDriver game{{.prepare = [this] {
        service = &FakeRealtimeService::Install();
        chat = &FakeChatService::Install();
    }}};
    NetworkManager& manager = *NetworkManager::Instance();
    RecordingListener listener;

    void SetUp() override { manager.AddListener(&listener); }
    // The manager is given a plain pointer to a member of this fixture, so the pointer has to go
    // before the member is destroyed.
    void TearDown() override { manager.RemoveListener(&listener); }

    // Leaves "Master" as the first entry of the listener's record, which later comparisons of the
    // whole record include.
    void ConnectToMaster() {
        manager.Connect();
        game.RunFrames(2);
        ASSERT_TRUE(manager.IsConnectedAndReady());
    }

    /// The opponent hosts a room of two with these properties, and the manager joins it.
    std::unique_ptr<Opponent> JoinOpponentsRoom(Json properties = {{"Rank", 1}},
                                                const std::string& name = "Rival") {
        // Name and properties are set before the room exists, so the manager finds them complete
        // when it joins as the second player. The caller owns the opponent and keeps it for as
        // long as the other device has to take part.
        auto opponent = std::make_unique<Opponent>(*service);
        opponent->client->SetLocalPlayer(name, properties);
        JoinPeersRoom(*opponent, manager, game);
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
    // Taken out and put back so that the leaver stands in front of it. The removal then happens
    // while listeners behind the leaver are still to be told, and none of them may be skipped.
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
    // Two events times two registrations made 4 entries; after one removal the next event adds
    // just one, which gives 5. The registration that is left is removed by TearDown.
    manager.RemoveListener(&listener);
    manager.OnConnectedToMaster();
    EXPECT_EQ(listener.heard.size(), 5u);
    manager.RemoveListener(&late);
}

TEST_F(NetworkManagerTest, WithoutARealtimeClientEveryOperationDoesNothing) {
    // With no factory, Connect has nothing to make a client from, so Realtime() stays null and
    // each call below must return without touching it.
    Engine::Get<RealtimeServices>().makeRealtimeClient = nullptr;
    manager.Connect();
    manager.FindRoom(0, 3);
    manager.SendRPC("Hello", 1, RpcTarget::All);
    manager.LeaveRoom();
    manager.PauseMessageQueue();
    game.RunFrames(2);
    EXPECT_FALSE(manager.IsConnected());
    EXPECT_EQ(manager.Realtime(), nullptr);
    // -1 stands apart from 0, which would be a real count of players.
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
    // A leaver is marked as disconnected and not erased, so the count stays at 2 and its id can
    // still be looked up. The master role passes to actor 2, the only player still in the room.
    EXPECT_EQ(manager.CountPlayers(), 2);
    ASSERT_NE(manager.GetPlayer(1), nullptr);
    EXPECT_EQ(manager.GetPlayer(1)->connectionState, NetworkPlayer::ConnectionState::Disconnected);
    EXPECT_TRUE(manager.localPlayer->isMasterClient);
}

TEST_F(NetworkManagerTest, AnOpponentsOwnNameIsCleanedAsEveryShownNameIs) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom({{"Rank", 1}}, "\u202Elavi\u200BR  <b>x");
    ASSERT_NE(manager.opponentPlayer, nullptr);
    // Comparing with the shared cleaner, at a limit of 25, ties the manager to that function
    // without repeating its rules here. The check after it names U+202E on its own, because that
    // character would turn the direction of the text behind it.
    EXPECT_EQ(manager.opponentPlayer->name, CleanShownName("\u202Elavi\u200BR  <b>x", 25));
    EXPECT_EQ(manager.opponentPlayer->name.find("\u202E"), std::string::npos);
}

TEST_F(NetworkManagerTest, APlayerWhoEntersLaterIsAnnouncedOnEntryAndTheFullRoomCloses) {
    ConnectToMaster();
    manager.CreateRoom();
    game.RunFrames(2);
    ASSERT_EQ(listener.heard, (std::vector<std::string>{"Master", "Room", "Joined 1"}));

    Opponent opponent(*service);
    // The 2 is the size of the room, so this entry takes the last place in the one the manager
    // created.
    opponent.client->JoinRandomRoom(Json::object(), 2, MatchmakingMode::FillRoom, "");
    opponent.client->Service();
    game.RunFrames(2);
    EXPECT_EQ(listener.heard.back(), "Joined 2");
    EXPECT_TRUE(manager.IsRoomActiveAndFull());
    ASSERT_EQ(service->Rooms().size(), 1u);
    // The full room is closed but still exists, as the size check before this shows.
    EXPECT_FALSE(service->Rooms()[0]->open);
}

TEST_F(NetworkManagerTest, ManagerCallsReachBothSidesAndMalformedOnesAreDropped) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();
    LogCapture log;

    manager.SendRPC("OnPlayerReady", {{"Turn", 1}}, RpcTarget::AllViaServer);
    // A call travels as an array of message and parameter. Here the message is the number 7 and
    // not a string, so the call is logged and dropped, and the one sent after it must still get
    // through.
    opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC", Json::array({7, 8}),
                              RpcTarget::Others);
    opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC",
                              Json::array({"Shout", "hi"}), RpcTarget::Others);
    game.RunFrames(1);
    // The opponent's client is serviced by hand; without this its record would not yet hold the
    // call that the manager sent.
    opponent->client->Service();

    EXPECT_EQ(opponent->heard.back(), "999 OnRPC [\"OnPlayerReady\",{\"Turn\":1}]");
    // Joining has already filled the front of the record, so only the last two entries count.
    // AllViaServer also returns the manager's own call to it, and as that was sent first it is
    // heard first.
    const std::vector<std::string> calls(listener.heard.end() - 2, listener.heard.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"OnPlayerReady {\"Turn\":1}", "Shout \"hi\""}));
    EXPECT_TRUE(log.Contains("malformed call"));
}

/// A scene component that hears only the settled match properties.
struct MatchPropertiesHeard : NetworkManagerListenerComponent {
    int count = 0;
    void OnMatchPropertiesReceived() override { ++count; }
};

TEST_F(NetworkManagerTest, OnlyTheMasterClientSettlesTheMatchProperties) {
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();
    ASSERT_FALSE(manager.IsMasterClient());
    auto& heard = CreateNode("Listener").Add<MatchPropertiesHeard>();
    manager.AddListener(&heard);
    // Builds the whole array, message name first, as the peer's raw SendRpc needs it. The
    // manager's SendRPC puts the name in front itself, so its caller passes element 1, the
    // parameter alone.
    const auto negotiate = [](const char* name) {
        return Json::array({"OnNegotiateMatchProperties", {{"RevengeRoomName", name}}});
    };
    // This device is not the master; its call comes back through the server and is dropped.
    manager.SendRPC("OnNegotiateMatchProperties", negotiate("forged")[1], RpcTarget::AllViaServer);
    game.RunFrames(1);
    EXPECT_EQ(manager.revengeRoomName, "");
    opponent->client->SendRpc(GameEngineNetworkManager::kViewId, "OnRPC", negotiate("settled"),
                              RpcTarget::Others);
    game.RunFrames(1);
    EXPECT_EQ(manager.revengeRoomName, "settled");
    // One announcement for two calls: the dropped one must not tell listeners that anything was
    // settled, just as it must not change the room name.
    EXPECT_EQ(heard.count, 1);
    manager.RemoveListener(&heard);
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
    // A single frame after resuming has to bring all three calls, so the backlog is worked off at
    // once and not one call per frame.
    game.RunFrames(1);
    const std::vector<std::string> calls(listener.heard.end() - 3, listener.heard.end());
    EXPECT_EQ(calls, (std::vector<std::string>{"N 1", "N 2", "N 3"}));
}

// The other device may reach the stadium first and say that it is ready before this one has made
// the synchroniser that hears it.
TEST_F(NetworkManagerTest, CallsToAViewThatNobodyHearsYetWaitForItsHandlerInOrder) {
    // Differs from the manager's own view, 999, so these calls go to a handler set for the view
    // and not to the listeners.
    constexpr int kView = 998;
    ConnectToMaster();
    const auto opponent = JoinOpponentsRoom();
    for (const char* method : {"OnPlayerReady", "OnHeartbeat"}) {
        opponent->client->SendRpc(kView, method, Json::array(), RpcTarget::Others);
    }
    game.RunFrames(2);

    std::vector<std::string> heard;
    // Paused before the handler is set, so the test can tell whether setting a handler hands over
    // the waiting calls in spite of the pause.
    manager.PauseMessageQueue();
    manager.SetViewHandler(
        kView, [&](const std::string& method, int, const Json&) { heard.push_back(method); });
    game.RunFrames(2);
    EXPECT_TRUE(heard.empty()) << "a paused queue holds these too";
    // This call is sent when a handler already exists but two older calls still wait. It must be
    // heard third, since overtaking them would start the match before the other side's ready call
    // was seen.
    opponent->client->SendRpc(kView, "OnStartMatch", Json::array(), RpcTarget::Others);
    manager.ResumeMessageQueue();
    game.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnPlayerReady", "OnHeartbeat", "OnStartMatch"}));
    manager.RemoveViewHandler(kView);

    // Those of another room, and more than a start needs, are not kept.
    for (int call = 0; call < 100; ++call) {
        // The handler is gone again, so these calls wait too. Of the 100, 64 are kept and 36
        // dropped; as they all look alike, the test does not fix which ones.
        opponent->client->SendRpc(kView, "OnHeartbeat", Json::array(), RpcTarget::Others);
    }
    game.RunFrames(1);
    heard.clear();
    manager.SetViewHandler(
        kView, [&](const std::string& method, int, const Json&) { heard.push_back(method); });
    game.RunFrames(1);
    EXPECT_EQ(heard.size(), 64u);
    manager.RemoveViewHandler(kView);
    // Leaves one call waiting without a handler. Reset must throw it away, so that the handler set
    // afterwards hears nothing from before.
    opponent->client->SendRpc(kView, "OnHeartbeat", Json::array(), RpcTarget::Others);
    game.RunFrames(1);
    manager.Reset();
    heard.clear();
    manager.SetViewHandler(
        kView, [&](const std::string& method, int, const Json&) { heard.push_back(method); });
    game.RunFrames(1);
    EXPECT_TRUE(heard.empty());
    manager.RemoveViewHandler(kView);
}

TEST_F(NetworkManagerTest, TheLobbyFilterStartsAtRankZeroAndEndsAtTheHighestRank) {
    ConnectToMaster();
    const int highest = GameProfile::Instance()->rankDefinition.maxRank();
    // FindRoom takes absolute ranks and only limits them to the rank table: -2 becomes 0, and a
    // maximum 50 above the highest rank becomes the highest. Shifting a window by the player's own
    // rank is left to the match maker, which the last check covers.
    struct Case {
        int min, max;
        std::string filter;
    };
    for (const Case& c : {Case{-2, 2, "(C0 >= 0 AND C0 <= 2)"},
                          Case{1, highest + 50, fmt::format("(C0 >= 1 AND C0 <= {})", highest)}}) {
        manager.FindRoom(c.min, c.max);
        game.RunFrames(2);
        EXPECT_EQ(service->filters.back(), c.filter);
    }
    // Rooms carry the host's own rank r, and a window [-3, 1] searches r - 2 to r + 2.
    MatchMaker maker(PlayerAccountTitleDataMatchMaker{{{.Type = "Find", .Range = {-3, 1}}}});
    const int rank = PlayerAccount::Instance()->userProfile.rank();
    // No frame runs before the check, because the filter is recorded while Start is still making
    // the search request.
    maker.Start();
    EXPECT_EQ(service->filters.back(), fmt::format("(C0 >= {} AND C0 <= {})", std::max(0, rank - 2),
                                                   std::min(rank + 2, highest)));
}

TEST(LobbyFilter, IsReadByAFixedGrammarAndAKeyNotListedNeverMatches) {
    FakeRealtimeService::Room room;
    room.properties = {{"C0", 3}, {"C1", 9}};
    room.lobbyProperties = {"C0"};
    struct Case {
        const char* filter;
        // Empty when the filter cannot be read, which is a different answer from a readable filter
        // that does not match.
        std::optional<bool> matches;
    };
    // The room has C0 = 3. In the third case C0 = 1 fails, but C0 = 3 and C0 <> 4 both hold, so
    // the whole is true. C1 = 9 is false although the room has that value, because only C0 is
    // listed for the lobby. An open bracket, text after the end and an operator outside the
    // grammar all give no answer.
    for (const Case& c :
         {Case{"(C0 >= 3 AND C0 <= 7)", true}, Case{"(C0 >= 4 AND C0 <= 7)", false},
          Case{"C0 = 1 OR C0 = 3 AND C0 <> 4", true}, Case{"C1 = 9", false},
          Case{"(C0 >= 3", std::nullopt}, Case{"C0 = 3; DROP TABLE rooms", std::nullopt},
          Case{"C0 LIKE 3", std::nullopt}}) {
        EXPECT_EQ(FakeRealtimeService::Matches(c.filter, room), c.matches) << c.filter;
    }
}

TEST_F(NetworkManagerTest, WithNoRulesLeftTheMatchMakerHostsForGood) {
    ConnectToMaster();
    // Rules passed to the constructor are used directly, so this test and the next need not touch
    // the account's title data.
    MatchMaker maker(PlayerAccountTitleDataMatchMaker{});
    maker.Start();
    game.RunFrames(2);
    EXPECT_TRUE(maker.hostingRoom);
    EXPECT_EQ(maker.currentRule, nullptr);
    // Neither a further step nor 100 seconds may end this hosting: there is no current rule whose
    // time could run out.
    maker.Iterate();
    maker.Update(100);
    game.RunFrames(2);
    ASSERT_EQ(service->Rooms().size(), 1u);
    EXPECT_EQ(service->Rooms()[0]->properties,
              (Json{{"C0", PlayerAccount::Instance()->userProfile.rank()}}));
    EXPECT_TRUE(manager.Realtime()->InRoom()) << "a room hosted for good is never left";
}

TEST_F(NetworkManagerTest, AHostRuleLeavesItsRoomOnceItsTimeIsUpAndTheNextRuleFollows) {
    ConnectToMaster();
    MatchMaker maker(PlayerAccountTitleDataMatchMaker{
        {{.Type = "Host", .Time = 1}, {.Type = "Find", .Range = {-1, 1}}}});
    maker.Start();
    game.RunFrames(2);
    ASSERT_TRUE(manager.localPlayer);
    ASSERT_GE(maker.hostingSlack, 0);
    ASSERT_LE(maker.hostingSlack, MatchMaker::kMostHostingSlackSeconds);
    // The slack differs between runs, so it is read from the maker. With a slack of 0.4 the limit
    // is 1.4 seconds: this update reaches 1.35 and must stay, and the next reaches 1.45 and must
    // leave.
    maker.Update(1 + maker.hostingSlack - 0.05f);
    EXPECT_TRUE(manager.Realtime()->InRoom()) << "the rule's time and the slack drawn for it";
    maker.Update(0.1f);
    game.RunFrames(2);
    EXPECT_FALSE(manager.Realtime()->InRoom());
    EXPECT_EQ(listener.heard.back(), "Master") << "leaving brings the client back to the master";
    // Iterate may follow only once the client is back on the master, where a search is possible.
    // The Find rule then meets no room to join, and the failed join is what the listener hears.
    maker.Iterate();
    game.RunFrames(2);
    EXPECT_EQ(listener.heard.back(), "NoRoom 32760");
    EXPECT_EQ(maker.currentRuleIndex, 1);
}

TEST_F(NetworkManagerTest, RevengeNamesCountUpOnThisDeviceAcrossRooms) {
    ConnectToMaster();
    // The parts are this device's actor number, the opponent's, a running count and up to eight
    // digits that the test leaves open. The names therefore begin with 2_1_1_ in the first room
    // and 2_1_2_ in the second, so the count has to survive LeaveRoom.
    const std::regex shape(R"((\d+)_(\d+)_(\d+)_(\d{1,8}))");
    std::vector<std::string> counts;
    for (int room = 0; room < 2; ++room) {
        const auto opponent = JoinOpponentsRoom();
        ASSERT_TRUE(manager.opponentPlayer);
        const std::string name = manager.GetNewRevengeRoomName();
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(name, parts, shape)) << name;
        EXPECT_EQ(parts[1], std::to_string(manager.localPlayer->id));
        EXPECT_EQ(parts[2], "1");
        counts.push_back(parts[3]);
        manager.LeaveRoom();
        game.RunFrames(2);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
}

TEST_F(NetworkManagerTest,
       TheOpponentsTeamIsACopyOfWhatItPublishedAndUnknownCharactersKeepTheirOwn) {
    ConnectToMaster();
    TeamDefinition& team = *GameProfile::Instance()->teamDefinitions.at(0);
    // Noted before the join, so that the comparison at the end shows whether the opponent's values
    // reached the local definition.
    const std::string ownName = team.players[0].playerName();
    const CharacterDefinition* ownCharacter = team.players[1].defaultCharacterDefinition;
    // Team picks a definition that this device also has, and the Player keys then replace single
    // values in the copy. Player0No is text and has to be read as the number 7. A name made only
    // of invisible characters, such as Player3Name, has nothing left after cleaning and counts as
    // not given, so the copied name stays.
    const auto opponent = JoinOpponentsRoom({{"Rank", 1},
                                             {"Bet", 250},
                                             {"Location", "DE"},
                                             {"BackendId", "p-lea"},
                                             {"Team", team.uniqueID},
                                             {"Player0Name", "Lea"},
                                             {"Player0No", "7"},
                                             {"Player2Name", "Le\u202Ea\u200B"},
                                             {"Player3Name", "\u2067\u200D"},
                                             {"Player1Default", "no such character"},
                                             {"Player1Purchased", ""}});
    ASSERT_TRUE(manager.opponentPlayer);
    const NetworkPlayer& rival = *manager.opponentPlayer;
    ASSERT_TRUE(rival.teamDefinition);
    EXPECT_NE(rival.teamDefinition, &team);
    // Both refer to the same copy, so a change made through one is seen through the other.
    EXPECT_EQ(GameProfile::Instance()->selectedTeam2, rival.teamDefinition);
    EXPECT_EQ(rival.teamDefinition->players[0].playerName(), "Lea");
    EXPECT_EQ(rival.teamDefinition->players[0].no(), 7);
    EXPECT_EQ(rival.teamDefinition->players[2].playerName(), "Lea") << "no bidi override";
    EXPECT_EQ(rival.teamDefinition->players[3].playerName(), team.players[3].playerName());
    EXPECT_EQ(rival.teamDefinition->players[1].defaultCharacterDefinition, ownCharacter);
    EXPECT_EQ(team.players[0].playerName(), ownName) << "the local team is untouched";
    EXPECT_EQ(rival.bet, 250);
    EXPECT_EQ(rival.location, "DE");
    EXPECT_EQ(rival.backendId, "p-lea");
    EXPECT_TRUE(rival.spriteProfilePicture) << "the account's default picture";
}

TEST_F(NetworkManagerTest, NamesLongerThanAPeerReadsArePublishedCutBeforeACharacter) {
    ConnectToMaster();
    GameProfile& profile = *GameProfile::Instance();
    const std::unique_ptr<TeamDefinition> team = profile.teamDefinitions.at(0)->Copy();
    // Kept because the profile outlives this test while the team copy does not. The old selection
    // has to be put back before the copy is destroyed, or the profile would point at freed memory.
    TeamDefinition* const chosen = profile.selectedTeam1;
    std::string longName;
    for (int letter = 0; letter < 1000; ++letter) longName += "\u00e9";  // two bytes each
    // The one-byte letter in front shifts the two-byte letters so that a limit of 64 falls inside
    // one. The 31st ends at byte 63, and the 32nd would take bytes 64 and 65, so the cut has to go
    // back to 63.
    team->players[0].SetPlayerName("a" + longName);
    team->players[1].SetPlayerName("Lea");
    profile.selectedTeam1 = team.get();
    manager.PrepareMatch();
    // Reads what PrepareMatch put on the client itself, so no room and no opponent are needed.
    const auto& published = dynamic_cast<FakeRealtimeClient&>(*manager.Realtime()).properties;
    EXPECT_EQ(published["Player0Name"], "a" + longName.substr(0, 62)) << "63 bytes, not 64";
    EXPECT_EQ(published["Player1Name"], "Lea");
    profile.selectedTeam1 = chosen;
}

TEST_F(NetworkManagerTest, WhateverThePeerPublishesItJoinsWithSoundValuesOrDefaults) {
    ConnectToMaster();
    struct Case {
        Json properties;
        const char* what;
    };
    const std::string hugePicture(40000, 'A');
    // Each row follows an opponent whose team was known, whose copy must not stay behind.
    const std::string knownTeam = GameProfile::Instance()->teamDefinitions.at(0)->uniqueID;
    for (const Case& c :
         {Case{Json::object(), "no properties"},
          Case{{{"Rank", "high"}, {"Bet", 1.5}, {"Team", 7}, {"Location", Json::array()}},
               "wrong types"},
          Case{{{"Rank", 1e12}, {"Bet", -40}, {"Team", "no such team"}}, "out of range"},
          Case{{{"ProfileImage", hugePicture}, {"Player0No", "x"}, {"Player0Name", 3}}, "too big"},
          Case{{{"ProfileImage", "not a picture"}, {"AvatarURL", ""}}, "undecodable"}}) {
        // Leaves the room of the row before; in the first row there is none yet.
        manager.LeaveRoom();
        game.RunFrames(2);
        {
            // Sets selectedTeam2 first. Without this step the null check below would pass even if
            // joining a new opponent did not clear the old team.
            const auto known = JoinOpponentsRoom({{"Team", knownTeam}});
            ASSERT_NE(GameProfile::Instance()->selectedTeam2, nullptr) << c.what;
            manager.LeaveRoom();
            game.RunFrames(2);
        }
        const auto opponent = JoinOpponentsRoom(c.properties);
        ASSERT_TRUE(manager.opponentPlayer) << c.what;
        EXPECT_EQ(GameProfile::Instance()->selectedTeam2, nullptr) << c.what;
        const NetworkPlayer& rival = *manager.opponentPlayer;
        // The defaults are the same in every row. A rank that is missing, is text or is 1e12,
        // which no 32-bit integer holds, becomes 1, and a bet of 1.5 or -40 becomes 0. The
        // opponent is still announced as a player, since bad properties must not stop the join.
        EXPECT_EQ(rival.rank, 1) << c.what;
        EXPECT_EQ(rival.bet, 0) << c.what;
        EXPECT_EQ(rival.teamDefinition, nullptr) << c.what;
        EXPECT_EQ(rival.location, "") << c.what;
        EXPECT_EQ(rival.avatarURL, "") << c.what;
        EXPECT_EQ(rival.spriteProfilePicture, PlayerAccount::Instance()->userDefaultProfilePicture)
            << c.what;
    }
}

/// The manager's chat, with a friend on the same fake service.
class ChatTest : public NetworkManagerTest {
protected:
    // A chat user that ignores every event but private messages, which it keeps in the order they
    // come.
    struct Silent : ChatClient::Listener {
        void DebugReturn(int, const std::string&) override {}
        void OnDisconnected() override {}
        void OnConnected() override {}
        void OnChatStateChange(ChatState) override {}
        void OnGetMessages(const std::string&, const std::vector<std::string>&,
                           const Json&) override {}
        void OnPrivateMessage(const std::string&, const Json& message,
                              const std::string&) override {
            received.push_back(message);
        }
        void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
        void OnUnsubscribed(const std::vector<std::string>&) override {}
        void OnStatusUpdate(const std::string&, int, bool, const Json&) override {}
        void OnUserSubscribed(const std::string&, const std::string&) override {}
        void OnUserUnsubscribed(const std::string&, const std::string&) override {}
        std::vector<Json> received;
    };

    // The base SetUp must run as well, because it registers the listener. The login comes before
    // the chat, since it yields the account id under which the manager connects and to which the
    // friend writes. The closing frames let the manager's side of the connection finish.
    void SetUp() override {
        NetworkManagerTest::SetUp();
        own = LogIn(game).userProfile.userPlayerAccountID;
        ASSERT_FALSE(own.empty());
        manager.ConnectChat(own);
        friendClient = chat->MakeClient(friendHears);
        friendClient->Connect({}, "lea");
        friendClient->Service();
        game.RunFrames(2);
    }

    /// From lea, or from whoever `claimedSender` pretends to be.
    void Send(const std::string& kind, const std::string& uid, std::string claimedSender = "") {
        // One layout serves every kind of message. IgnoreReason is always included, although only
        // ChallengeIgnore is expected to pass it on to listeners.
        Json message{{"SenderPlayerID", claimedSender.empty() ? "lea" : claimedSender},
                     {"SenderPlayerName", "Lea"},
                     {"Message", kind},
                     {"Payload", {{"ChallengeData", {{"UID", uid}, {"IgnoreReason", "busy"}}}}},
                     {"ReceiverPlayerID", own}};
        friendClient->SendPrivateMessage(own, message);
        game.RunFrames(1);
    }

    std::string own;
    // Declared before friendClient, so that the client reporting to it is destroyed first.
    Silent friendHears;
    std::unique_ptr<FakeChatClient> friendClient;
};

TEST_F(ChatTest, OneChallengeWaitsPerSenderAndAnAbortReachesListenersEvenWhenNoneWaits) {
    Send("ChallengeRequest", "u1");
    // Lea already has u1 waiting, so u2 is neither queued nor announced as a challenge. It shows
    // in the record only as a private message.
    Send("ChallengeRequest", "u2");
    ASSERT_EQ(manager.challengeRequests.size(), 1u);
    EXPECT_EQ(manager.challengeRequests[0].uid, "u1");
    EXPECT_EQ(manager.GetChallengeRequest()->playerID, "lea");
    Send("ChallengeRequest", "u3");
    ASSERT_EQ(manager.challengeRequests.size(), 1u) << "taken, so a new one waits again";
    Send("ChallengeAbort", "u3");
    Send("ChallengeAbort", "u1");
    Send("ChallengeIgnore", "u9");
    EXPECT_TRUE(manager.challengeRequests.empty());
    // Six messages give eleven entries: each is reported as private, and all but u2 also bring an
    // event of their own, which comes first. The abort of u1 is announced although that request
    // had already been taken, so a listener that took it still learns that it is void.
    const std::vector<std::string> events{"Challenge lea u1", "Private lea", "Private lea",
                                          "Challenge lea u3", "Private lea", "Aborted u3",
                                          "Private lea",      "Aborted u1",  "Private lea",
                                          "Ignored u9 busy",  "Private lea"};
    EXPECT_EQ(listener.heard, events);
}

TEST_F(ChatTest, TheSenderIsWhoTheServiceSaysAndTheOwnEchoesAreIgnored) {
    // Lea claims to be this account, which would make her request look like an own echo.
    Send("ChallengeRequest", "u1", own);
    ASSERT_EQ(manager.challengeRequests.size(), 1u);
    EXPECT_EQ(manager.challengeRequests[0].playerID, "lea");

    // What this account sends comes back from the service as its own, and is dropped.
    GameEngineChallengeRequest request("lea", "Lea", nullptr);
    manager.SendChallengeRequest(request);
    manager.SendIgnoreChallengeRequest(request, "later");
    manager.SendIgnoreChallengeRequest(request, "never");
    friendClient->Service();
    // One request and two refusals, in the order they were sent.
    ASSERT_EQ(friendHears.received.size(), 3u);
    const Json& first = friendHears.received[0];
    EXPECT_EQ(first["Message"], "ChallengeRequest");
    EXPECT_EQ(first["Payload"]["ChallengeData"]["UID"], request.uid);
    EXPECT_TRUE(first.contains("SenderPlayerImage"));
    EXPECT_EQ(friendHears.received[2]["Payload"]["ChallengeData"]["IgnoreReason"], "never");
    // Exactly two fields, UID and IgnoreReason. This is the second refusal of the same request,
    // and it carries "never" and not the earlier "later", so no reason is left over from the
    // first.
    EXPECT_EQ(friendHears.received[2]["Payload"]["ChallengeData"].size(), 2u);
    EXPECT_TRUE(
        std::regex_match(request.uid, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
}

TEST_F(ChatTest, AChallengeShowsItsSenderByTheFriendsListOrByIdNeverByTheNameItClaims) {
    WireClient mira(Engine::Get<BackendAddress>().url);
    mira.LogIn("mira's phone");
    ASSERT_FALSE(mira.Ask("SetDisplayName", {{"DisplayName", "Mira"}}).contains("Error"));
    bool added = false;
    PlayerAccount::Instance()->AddFriend(mira.playerId, [&added] { added = true; }, {});
    ASSERT_TRUE(game.RunUntil([&added] { return added; }));
    // The friends list fills over several frames. The test waits until Mira's entry has her
    // display name, because a challenge that came earlier could not be shown under it.
    manager.UpdateChatFriends();
    ASSERT_TRUE(game.RunUntil([&] {
        const auto entry = manager.GetChatFriend(mira.playerId);
        return entry && entry->displayName == "Mira";
    }));
    Silent miraHears;
    auto miraClient = chat->MakeClient(miraHears);
    // She connects under her account id, which is what lets the manager find the sender in the
    // friends list.
    miraClient->Connect({}, mira.playerId);
    miraClient->Service();

    // Lea, who is no friend, poses as Mira; Mira poses as Lea.
    struct Pose {
        FakeChatClient& client;
        const char* claimed;
    };
    // Lea is on no list, so her challenge is shown by her id, "lea" in small letters, and not as
    // "Mira". Mira's claim to be "Lea" gives way to the list's "Mira". Both send the same UID, and
    // both requests wait, since one may wait per sender.
    for (const Pose& pose : {Pose{*friendClient, "Mira"}, Pose{*miraClient, "Lea"}}) {
        pose.client.SendPrivateMessage(own, {{"SenderPlayerName", pose.claimed},
                                             {"Message", "ChallengeRequest"},
                                             {"Payload", {{"ChallengeData", {{"UID", "u1"}}}}},
                                             {"ReceiverPlayerID", own}});
        game.RunFrames(1);
    }
    ASSERT_EQ(manager.challengeRequests.size(), 2u);
    EXPECT_EQ(manager.challengeRequests[0].playerName, "lea");
    EXPECT_EQ(manager.challengeRequests[1].playerID, mira.playerId);
    EXPECT_EQ(manager.challengeRequests[1].playerName, "Mira");
}

TEST_F(ChatTest, AnAbortTakesBackOnlyItsOwnSendersRequestAlsoWithoutAnId) {
    Silent kaiHears;
    auto kai = chat->MakeClient(kaiHears);
    kai->Connect({}, "kai");
    kai->Service();
    struct Step {
        FakeChatClient& client;
        const char* kind;
        std::size_t waiting;
    };
    // No message here has a UID or names its sender, so the sender reported by the service alone
    // decides. Lea's request waits, Kai's abort leaves the count at 1, and Lea's own abort brings
    // it to 0.
    for (const Step& step :
         {Step{*friendClient, "ChallengeRequest", 1}, Step{*kai, "ChallengeAbort", 1},
          Step{*friendClient, "ChallengeAbort", 0}}) {
        step.client.SendPrivateMessage(own, {{"Message", step.kind}, {"ReceiverPlayerID", own}});
        game.RunFrames(1);
        EXPECT_EQ(manager.challengeRequests.size(), step.waiting) << step.kind;
    }
}

TEST_F(ChatTest, AfterFiveFailedReconnectionsTheChatGivesUpOnceAndTheRegularCheckGoesOn) {
    LogCapture log;
    const std::size_t before = chat->connections.size();
    // Set before the drop, so that the very first attempt to reconnect is refused as well.
    chat->refuseConnections = true;
    chat->madeForGame.back()->Drop();
    game.RunFrames(10);
    EXPECT_EQ(chat->connections.size() - before, 5u);
    EXPECT_EQ(log.Count("chat disconnected, giving up..."), 1);
    // The drop counts as the first failure and starts attempt 1. Each refused attempt adds one
    // more, so after the fifth the count is 6, and that is past the limit: the manager logs that
    // it gives up and makes no sixth attempt.
    EXPECT_EQ(manager.reconnectTries, 6);

    // Long enough for one regular check and too short for two. It makes a single attempt, and its
    // failure must not log the giving up a second time.
    game.RunSeconds(5.5f);
    EXPECT_EQ(chat->connections.size() - before, 6u) << "the check every 5 s";
    EXPECT_EQ(log.Count("chat disconnected, giving up..."), 1);

    chat->refuseConnections = false;
    game.RunSeconds(5.5f);
    EXPECT_EQ(manager.chatClient->State(), ChatState::Connected);
    // A connection that succeeds sets the count back, so a later drop has its full five attempts
    // again.
    EXPECT_EQ(manager.reconnectTries, 0);
}

}  // namespace
}  // namespace dravelin
