#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/chat/chat.h"
#include "server/net/socket.h"
#include "server/relay/relay.h"

namespace dravelin {
namespace {

using namespace server;

class Peer final : public SocketPeer {
public:
    explicit Peer(std::string address) : address_(std::move(address)) {}
    void Send(Frame frame) override { sent.push_back(*ReadFrame(*frame)); }
    bool Offer(Frame frame) override {
        Send(std::move(frame));
        return true;
    }
    void Close() override { closed = true; }
    const std::string& Address() const override { return address_; }

    std::vector<Json> sent;
    bool closed = false;

private:
    std::string address_;
};

std::string Bytes(const Json& message) {
    std::string bytes;
    Json::to_msgpack(message, bytes);
    return bytes;
}

std::string Hello(const char* ticket = "t") {
    return Bytes({{"op", "Hello"}, {"Ticket", ticket}, {"Version", "1"}});
}

/// The server's side of tickets and friends lists, which answers later on a thread of its own:
/// here when the test runs what waits.
struct Desk {
    std::map<std::string, std::string> owners{{"ann's", "A"}, {"bob's", "B"}};
    /// Tickets kept but past their time.
    std::set<std::string> expired;
    /// While the storage cannot answer.
    bool isBusy = false;
    std::map<std::string, std::set<std::string>> mutualFriends{{"A", {"B"}}, {"B", {"A"}}};
    std::vector<std::function<void()>> waiting;

    CheckTicket Check() {
        return [this](std::string ticket, std::string, auto then) {
            waiting.push_back([this, ticket, then] {
                const auto owner = owners.find(ticket);
                if (isBusy) return then(TicketOwner());
                if (owner == owners.end()) return then(TicketOwner(std::nullopt, true));
                then(expired.contains(ticket) ? TicketOwner() : TicketOwner(owner->second));
            });
        };
    }
    FindFriends Find() {
        return [this](std::string player, auto then) {
            waiting.push_back([this, player, then] {
                isBusy ? then(std::nullopt) : then(mutualFriends[player]);
            });
        };
    }
    void RunWaiting() {
        while (!waiting.empty()) {
            for (auto& answer : std::exchange(waiting, {})) answer();
        }
    }
};

// A ticket's check waits among the requests of the client's address, not as the server's own,
// so that a storm of reconnects takes its turns with the others.
TEST(GreetedSession, ChecksTheTicketAsOneOfTheClientsAddress) {
    std::vector<std::string> peers;
    const CheckTicket check = [&](std::string, std::string peer, auto) {
        peers.push_back(std::move(peer));
    };
    Relay relay({.checkTicket = check});
    Chat chat(check, [](auto, auto) {});
    Peer one("198.51.100.7"), other("2001:db8:1::");
    const auto relaySession = relay.Open(one);
    const auto chatSession = chat.Open(other);
    relaySession->OnFrame(Hello());
    chatSession->OnFrame(Hello());
    EXPECT_EQ(peers, (std::vector<std::string>{"198.51.100.7", "2001:db8:1::"}));
    relaySession->OnClosed(server::SocketEnd::kGone);
    chatSession->OnClosed(server::SocketEnd::kGone);
}

// A new password or a newer login ends a ticket: a connection opened with it ends at the next
// check, and a friend who was removed is followed no more. A ticket that only expired, or a check
// or look that could not be made, changes nothing: a battle is not cut for them.
TEST(GreetedSession, EndsAtTheNextCheckOnceItsTicketHasEndedAndFollowsOnlyFriendsStill) {
    Desk desk;
    Chat chat(desk.Check(), desk.Find());
    Peer annPeer("198.51.100.7"), bobPeer("203.0.113.9");
    const auto ann = chat.Open(annPeer);
    const auto bob = chat.Open(bobPeer);
    auto& annSession = dynamic_cast<GreetedSession&>(*ann);
    auto& bobSession = dynamic_cast<GreetedSession&>(*bob);
    ann->OnFrame(Hello("ann's"));
    bob->OnFrame(Hello("bob's"));
    desk.RunWaiting();
    bob->OnFrame(Bytes({{"op", "Friends"}, {"Add", {"A"}}}));
    desk.RunWaiting();
    ann->OnFrame(Bytes({{"op", "Status"}, {"Status", 3}, {"Message", "Away"}}));
    ASSERT_EQ(bobPeer.sent.back()["Message"], "Away");

    desk.isBusy = true;
    desk.mutualFriends = {};
    bobSession.CheckTicketAgain();
    annSession.CheckTicketAgain();
    desk.RunWaiting();
    desk.isBusy = false;
    desk.expired = {"ann's"};
    annSession.CheckTicketAgain();
    desk.RunWaiting();
    EXPECT_FALSE(annPeer.closed || bobPeer.closed) << "busy, or only expired";
    ann->OnFrame(Bytes({{"op", "Status"}, {"Status", 3}, {"Message", "Still away"}}));
    EXPECT_EQ(bobPeer.sent.back()["Message"], "Still away") << "a look that failed unfollows none";

    // Ann removes Bob: by the lists as they stand, Bob sees her offline and hears no more.
    desk.mutualFriends = {};
    bobSession.CheckTicketAgain();
    desk.RunWaiting();
    EXPECT_EQ(bobPeer.sent.back()["Status"], 0);
    const std::size_t heard = bobPeer.sent.size();
    ann->OnFrame(Bytes({{"op", "Status"}, {"Status", 6}, {"Message", "Playing"}}));
    EXPECT_EQ(bobPeer.sent.size(), heard) << bobPeer.sent.back();
    EXPECT_FALSE(bobPeer.closed) << "Bob's ticket still holds";

    desk.owners.erase("ann's");
    annSession.CheckTicketAgain();
    desk.RunWaiting();
    EXPECT_TRUE(annPeer.closed);
    ASSERT_FALSE(annPeer.sent.empty());
    EXPECT_EQ(annPeer.sent.back()["op"], "Error");
    ann->OnClosed(SocketEnd::kGone);
    bob->OnClosed(SocketEnd::kGone);
}

}  // namespace
}  // namespace dravelin
