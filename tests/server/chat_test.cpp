#include <thread>

#include <fmt/core.h>

#include "server_fixture.h"
#include "support/socket_client.h"

namespace dravelin {
namespace {

class ChatService : public ServerTest {
protected:
    std::unique_ptr<SocketClient> Chat(const WireClient& player) {
        auto client = std::make_unique<SocketClient>(ann.url, "/chat");
        client->Send({{"op", "Hello"}, {"Ticket", player.ticket}});
        EXPECT_EQ(client->NextOf("Connected")["User"], player.playerId);
        return client;
    }

    /// Each in the other's friends list.
    static void Befriend(WireClient& one, WireClient& other) {
        ASSERT_EQ(ErrorOf(one.Ask("AddFriend", {{"FriendBackendId", other.playerId}})), Json());
        ASSERT_EQ(ErrorOf(other.Ask("AddFriend", {{"FriendBackendId", one.playerId}})), Json());
    }

    static Json Status(const WireClient& player, int status, const char* message = "") {
        return {
            {"op", "Status"}, {"User", player.playerId}, {"Status", status}, {"Message", message}};
    }

    WireClient bob = LoggedIn("bob");
};

TEST_F(ChatService, TellsFollowersEachStatusAndOfflineOnDisconnect) {
    Befriend(bob, ann);
    auto follower = Chat(bob);
    follower->Send({{"op", "Friends"}, {"Add", {ann.playerId}}});
    EXPECT_EQ(follower->Next(), Status(ann, 0)) << "not connected yet";

    auto friendly = Chat(ann);
    EXPECT_EQ(follower->Next(), Status(ann, 2));
    friendly->Send({{"op", "Status"}, {"Status", 3}, {"Message", "Away"}});
    EXPECT_EQ(follower->Next(), Status(ann, 3, "Away"));
    friendly->Send({{"op", "Status"}, {"Status", 1}, {"Message", "Hidden"}});
    EXPECT_EQ(follower->Next(), Status(ann, 0)) << "invisible shows as offline";
    friendly->Send({{"op", "Status"}, {"Status", 6}, {"Message", "Playing"}});
    EXPECT_EQ(follower->Next(), Status(ann, 6, "Playing"));
    friendly->Kill();
    EXPECT_EQ(follower->Next(), Status(ann, 0));
}

TEST_F(ChatService, OnlyMutualFriendsAreFollowed) {
    auto followed = Chat(ann);
    followed->Send({{"op", "Status"}, {"Status", 6}, {"Message", "In a battle"}});
    WireClient carl = LoggedIn("carl");
    Befriend(bob, ann);
    auto stranger = Chat(carl);
    auto follower = Chat(bob);
    stranger->Send({{"op", "Friends"}, {"Add", {ann.playerId}}});
    EXPECT_EQ(stranger->Next(), Status(ann, 0)) << "no friend of Carl's";
    follower->Send({{"op", "Friends"}, {"Add", {ann.playerId, carl.playerId}}});
    EXPECT_EQ(follower->Next(), Status(ann, 6, "In a battle"));
    EXPECT_EQ(follower->Next(), Status(carl, 0));

    followed->Send({{"op", "Status"}, {"Status", 3}, {"Message", "Away"}});
    EXPECT_EQ(follower->Next(), Status(ann, 3, "Away"));
    stranger->Send({{"op", "Ping"}, {"T", 1}});
    EXPECT_EQ(stranger->Next()["op"], "Pong") << "Carl heard nothing of Ann in between";

    ASSERT_EQ(ErrorOf(carl.Ask("AddFriend", {{"FriendBackendId", ann.playerId}})), Json());
    stranger->Send({{"op", "Friends"}, {"Add", {ann.playerId}}});
    EXPECT_EQ(stranger->Next(), Status(ann, 0)) << "Ann has not added Carl";
    ASSERT_EQ(ErrorOf(ann.Ask("AddFriend", {{"FriendBackendId", carl.playerId}})), Json());
    stranger->Send({{"op", "Friends"}, {"Add", {ann.playerId}}});
    EXPECT_EQ(stranger->Next(), Status(ann, 3, "Away")) << "a friend once both have added";
}

TEST_F(ChatService, APrivateMessageCarriesTheSenderThatTheServerKnows) {
    auto receiver = Chat(ann);
    auto sender = Chat(bob);
    const Json challenge{{"SenderPlayerID", ann.playerId},
                         {"SenderPlayerName", "Bob"},
                         {"Message", "ChallengeRequest"},
                         {"Payload", {{"ChallengeData", {{"UID", "1234"}}}}},
                         {"ReceiverPlayerID", ann.playerId}};
    sender->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", challenge}});
    const Json got = receiver->NextOf("Private");
    EXPECT_EQ(got["From"], bob.playerId);
    Json expected = challenge;
    expected["SenderPlayerID"] = bob.playerId;
    EXPECT_EQ(got["Message"], expected);

    sender->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", "not a map"}});
    EXPECT_EQ(sender->NextOf("Error")["Code"], 2001);
    EXPECT_TRUE(sender->Ends());
}

TEST_F(ChatService, ASenderOfMoreThanAConnectionMaySendIsCutAndTheReceiverStays) {
    auto receiver = Chat(ann);
    auto flooder = Chat(bob);
    const Json large{{"Message", std::string(60'000, 'x')}};
    for (int i = 0; i < 40; ++i) {
        flooder->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", large}});
    }
    EXPECT_EQ(flooder->NextOf("Error")["Code"], 2004);
    EXPECT_TRUE(flooder->Ends());
    WireClient carl = LoggedIn("carl");
    auto other = Chat(carl);
    other->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", {{"Message", "hi"}}}});
    Json got;
    for (Json next = receiver->NextOf("Private"); !next.is_null();
         next = receiver->NextOf("Private")) {
        if (next["From"] == carl.playerId) {
            got = next;
            break;
        }
    }
    EXPECT_EQ(got["Message"]["Message"], "hi") << "the receiver is still connected";
}

TEST_F(ChatService, ManySendersWithinTheirLimitsLoseMessagesToABusyReaderButNeverDropIt) {
    auto receiver =
        std::make_unique<SocketClient>(ann.url, "/chat", SocketClient::Options{.stalls = true});
    receiver->Send({{"op", "Hello"}, {"Ticket", ann.ticket}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Together well past what a connection and the system's buffers hold, each within what it
    // may send: at first what it may at once, then two messages a second.
    const Json large{{"Message", std::string(60'000, 'x')}};
    std::vector<std::unique_ptr<SocketClient>> senders;
    for (int i = 0; i < 12; ++i) senders.push_back(Chat(LoggedIn(fmt::format("sender{}", i))));
    int sent = 0;
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < (round == 0 ? 4 : 1); ++i) {
            for (auto& sender : senders) {
                sender->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", large}});
                ++sent;
            }
        }
        receiver->Send({{"op", "Ping"}, {"T", round}});
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (auto& sender : senders) {
        sender->Send({{"op", "Ping"}, {"T", 1}});
        EXPECT_FALSE(sender->NextOf("Pong").is_null()) << "no sender is cut";
    }

    receiver->Resume();
    int got = 0;
    while (!receiver->NextOf("Private", std::chrono::milliseconds(500)).is_null()) ++got;
    EXPECT_GT(got, 0);
    EXPECT_LT(got, sent) << "what passed the reader's bound was dropped";
    WireClient carl = LoggedIn("carl");
    auto other = Chat(carl);
    other->Send({{"op", "Private"}, {"To", ann.playerId}, {"Message", {{"Message", "hi"}}}});
    EXPECT_EQ(receiver->NextOf("Private")["Message"]["Message"], "hi")
        << "the reader is still connected";
}

}  // namespace
}  // namespace dravelin
