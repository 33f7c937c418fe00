#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/net/socket.h"
#include "server/relay/relay.h"

namespace dravelin {
namespace {

using namespace server;

/// A connection of the relay without the network: what it was sent, and whether it was closed.
class Recorder final : public SocketPeer {
public:
    explicit Recorder(std::string address = "127.0.0.1") : address_(std::move(address)) {}

    void Send(Frame frame) override { frames.push_back(ReadFrame(*frame).value_or(Json())); }
    bool Offer(Frame frame) override {
        Send(std::move(frame));
        return true;
    }
    void Close() override { closed = true; }
    const std::string& Address() const override { return address_; }

    std::vector<Json> frames;
    bool closed = false;

private:
    std::string address_ = "127.0.0.1";
};

std::string Pack(const Json& message) {
    std::string bytes;
    Json::to_msgpack(message, bytes);
    return bytes;
}

/// Many rooms of one version, each of its own player and address, with as many listed keys as a
/// room may have. Only the newest is of the rank that the battle filter looks for.
class RelaySearch : public testing::Test {
protected:
    static constexpr int kRooms = 2000;
    static constexpr int kKeys = 32;

    RelaySearch() {
        Json lobby = Json::array({"C0"});
        Json properties = {{"C0", 1}};
        for (int k = 1; k < kKeys; ++k) {
            lobby.push_back(fmt::format("K{}", k));
            properties[fmt::format("K{}", k)] = 1;
        }
        for (int i = 0; i < kRooms; ++i) {
            if (i == kRooms - 1) properties["C0"] = 5;
            Online().OnFrame(Pack({{"op", "Create"},
                                   {"Room", fmt::format("R{}", i)},
                                   {"MaxPlayers", 2},
                                   {"Properties", properties},
                                   {"Lobby", lobby}}));
        }
    }

    ~RelaySearch() override {
        for (auto& session : sessions_) session->OnClosed(SocketEnd::kGone);
    }

    /// A player of its own, from an address of its own unless given one.
    SocketSession& Online(std::string address = {}) {
        const std::size_t number = sessions_.size();
        if (address.empty()) address = fmt::format("10.{}.{}.1", number / 256, number % 256);
        peers.push_back(std::make_unique<Recorder>(std::move(address)));
        sessions_.push_back(relay_.Open(*peers.back()));
        sessions_.back()->OnFrame(
            Pack({{"op", "Hello"}, {"Ticket", fmt::format("player{}", number)}, {"Version", "1"}}));
        for (auto& answer : answers_) answer();
        answers_.clear();
        return *sessions_.back();
    }

    static std::string JoinRandom(const std::string& filter) {
        return Pack({{"op", "JoinRandom"}, {"MaxPlayers", 2}, {"Filter", filter}});
    }

    std::vector<std::unique_ptr<Recorder>> peers;

private:
    // The ticket is good, and found so later, as the server does.
    std::vector<std::function<void()>> answers_;
    // The ticket names the player.
    Relay relay_{{.checkTicket = [this](std::string ticket, std::string, auto then) {
        answers_.push_back([then, ticket] { then(server::TicketOwner(ticket)); });
    }}};
    std::vector<std::shared_ptr<SocketSession>> sessions_;
};

TEST_F(RelaySearch, ARandomJoinLooksAtABoundedShareOfTheRoomsAndAFloodOfThemIsCut) {
    SocketSession& finder = Online();
    finder.OnFrame(JoinRandom("(C0 >= 3 AND C0 <= 7)"));
    EXPECT_EQ(peers.back()->frames.back()["Room"], fmt::format("R{}", kRooms - 1))
        << "the battle filter looks at every room";

    // The longest filter, of comparisons that no room passes but the newest.
    std::string filter;
    while (filter.size() < 1000) filter += filter.empty() ? "K31 < 0" : " OR K31 < 0";
    filter += " OR C0 = 5";
    SocketSession& searcher = Online();
    Recorder& searchers = *peers.back();
    searcher.OnFrame(JoinRandom(filter));
    EXPECT_EQ(searchers.frames.back()["op"], "JoinRandomFailed") << "gave up before the newest";
    for (int i = 0; i < 20 && !searchers.closed; ++i) searcher.OnFrame(JoinRandom(filter));
    EXPECT_TRUE(searchers.closed);
    EXPECT_EQ(searchers.frames.back(), (Json{{"op", "Error"}, {"Code", 2004}}));
}

// Each connection keeps within its own steps, but those of one network together would hold the
// relay up for everybody: a search past what its address, or its block, may take is answered as one
// that found nothing, so that the game hosts a room itself, and a search from elsewhere still
// finds.
TEST_F(RelaySearch, TheSearchesOfOneNetworkShareTheStepsOfAnAddressAndOfABlock) {
    std::string filter;
    while (filter.size() < 1000) filter += filter.empty() ? "K31 < 0" : " OR K31 < 0";
    const std::string battleFilter = JoinRandom("(C0 >= 3 AND C0 <= 7)");
    struct Case {
        const char* name;
        /// The flood's addresses, each with connections of its own, and then the finder's.
        std::vector<std::string> flood;
        std::string finder;
        bool finds;
    };
    const Case cases[] = {
        {"one address", {"192.0.2.1"}, "192.0.2.1", false},
        {"its neighbour", {"192.0.2.1"}, "192.0.3.1", true},
        {"many addresses of one block",
         {"198.51.1.1", "198.51.2.1", "198.51.3.1", "198.51.4.1", "198.51.5.1", "198.51.6.1"},
         "198.51.7.1",
         false},
        {"another block",
         {"203.0.1.1", "203.0.2.1", "203.0.3.1", "203.0.4.1", "203.0.5.1", "203.0.6.1"},
         "198.18.0.1",
         true},
    };
    for (const Case& c : cases) {
        for (const std::string& address : c.flood) {
            // Each search takes all that one join may: four are a second's steps of an address.
            for (int i = 0; i < 6; ++i) {
                SocketSession& searcher = Online(address);
                searcher.OnFrame(JoinRandom(filter));
                EXPECT_FALSE(peers.back()->closed) << c.name << ": within its own steps";
            }
        }
        SocketSession& finder = Online(c.finder);
        finder.OnFrame(battleFilter);
        const Json answer = peers.back()->frames.back();
        EXPECT_EQ(answer["op"], c.finds ? "Joined" : "JoinRandomFailed") << c.name;
        EXPECT_FALSE(peers.back()->closed) << c.name;
        if (c.finds) {
            // The room is taken: the next case finds the newest again.
            finder.OnFrame(Pack({{"op", "Leave"}}));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    }
}

// Where no account is looked up, as before the server has found the player's, a player is shown
// by the name that they publish.
TEST(RelayAlone, APlayersNameReachesTheOthersCleanedAsEveryShownName) {
    std::vector<std::function<void()>> answers;
    Relay relay({.checkTicket = [&answers](std::string ticket, std::string, auto then) {
        answers.push_back([then, ticket] { then(server::TicketOwner(ticket)); });
    }});
    Recorder hostPeer, joinerPeer;
    const auto host = relay.Open(hostPeer), joiner = relay.Open(joinerPeer);
    host->OnFrame(Pack({{"op", "Hello"}, {"Ticket", "host"}, {"Version", "1"}}));
    joiner->OnFrame(Pack({{"op", "Hello"}, {"Ticket", "joiner"}, {"Version", "1"}}));
    for (auto& answer : answers) answer();
    const Json hall{{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 2}};
    host->OnFrame(Pack(hall));
    joiner->OnFrame(Pack({{"op", "SetPlayer"}, {"Name", "\u202Eliam\u200B"}}));
    joiner->OnFrame(Pack(hall));
    joiner->OnFrame(Pack({{"op", "SetPlayer"}, {"Name", "<b>bo\u2066b</b>"}}));
    ASSERT_EQ(hostPeer.frames.size(), 4u);
    EXPECT_EQ(hostPeer.frames[2]["Name"], "liam");
    EXPECT_EQ(hostPeer.frames[3]["Name"], "bbob/b");
    for (const auto& session : {host, joiner}) session->OnClosed(SocketEnd::kGone);
}

}  // namespace
}  // namespace dravelin
