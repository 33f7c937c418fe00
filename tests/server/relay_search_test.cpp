#include <functional>
#include <memory>
#include <string>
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

/// Many rooms of one version, each of its own player, with as many listed keys as a room may
/// have. Only the newest is of the rank that the battle filter looks for.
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

    SocketSession& Online() {
        peers.push_back(std::make_unique<Recorder>());
        sessions_.push_back(relay_.Open(*peers.back()));
        sessions_.back()->OnFrame(Pack({{"op", "Hello"}, {"Ticket", "t"}, {"Version", "1"}}));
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
    Relay relay_{{.checkTicket = [this](std::string, std::string, auto then) {
        answers_.push_back([then] { then(server::TicketOwner("player")); });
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

// Where no account is looked up, as before the server has found the player's, a player is shown
// by the name that they publish.
TEST(RelayAlone, APlayersNameReachesTheOthersCleanedAsEveryShownName) {
    std::vector<std::function<void()>> answers;
    Relay relay({.checkTicket = [&answers](std::string, std::string, auto then) {
        answers.push_back([then] { then(server::TicketOwner("player")); });
    }});
    Recorder hostPeer, joinerPeer;
    const auto host = relay.Open(hostPeer), joiner = relay.Open(joinerPeer);
    for (const auto& session : {host, joiner}) {
        session->OnFrame(Pack({{"op", "Hello"}, {"Ticket", "t"}, {"Version", "1"}}));
    }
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
