#pragma once

#include <thread>
#include <vector>

#include <fmt/core.h>

#include "server_fixture.h"
#include "support/socket_client.h"

namespace dravelin {

inline constexpr const char* kVersion = "1.0";
/// The rank of a new account in the small world of the server's tests.
inline constexpr int kNewRank = 1;

/// Players of the realtime service, each logged in with a ticket of their own.
class Realtime : public ServerTest {
protected:
    std::unique_ptr<SocketClient> Connect(const WireClient& player,
                                          const std::string& version = kVersion,
                                          SocketClient::Options socket = {}) {
        auto client = std::make_unique<SocketClient>(ann.url, "/realtime", socket);
        client->Send({{"op", "Hello"}, {"Ticket", player.ticket}, {"Version", version}});
        return client;
    }

    /// Connected, with the welcome read.
    std::unique_ptr<SocketClient> Online(const WireClient& player,
                                         const std::string& version = kVersion) {
        auto client = Connect(player, version);
        EXPECT_FALSE(client->NextOf("Master").is_null());
        return client;
    }

    /// That many players of their own, each from a loopback address of its own, as the players
    /// of a room come, and each joined to the open room of that name; those before one whose join
    /// went unanswered.
    std::vector<std::unique_ptr<SocketClient>> JoinedOf(const std::string& room, int count) {
        std::vector<std::unique_ptr<SocketClient>> joined;
        for (int i = 0; i < count; ++i) {
            const std::string address = fmt::format("127.0.6.{}", 2 + i);
            const WireClient player = LoggedIn(fmt::format("{}-{}", room, i), address);
            auto client = Connect(player, kVersion, {.sourceAddress = address});
            EXPECT_FALSE(client->NextOf("Master").is_null());
            client->Send({{"op", "JoinOrCreate"}, {"Room", room}, {"MaxPlayers", 0}});
            if (client->NextOf("Joined").is_null()) break;
            joined.push_back(std::move(client));
        }
        return joined;
    }

    /// Publishes the rank and the stake, and opens a room of two tagged with the rank.
    static Json Host(SocketClient& client, int rank, int bet = 100) {
        client.Send({{"op", "SetPlayer"},
                     {"Name", "Host"},
                     {"Properties", {{"Rank", rank}, {"Bet", bet}}}});
        client.Send({{"op", "Create"},
                     {"Room", ""},
                     {"MaxPlayers", 2},
                     {"Visible", true},
                     {"Open", true},
                     {"Properties", {{"C0", rank}}},
                     {"Lobby", {"C0"}}});
        return client.NextOf("Joined");
    }

    /// The answer to a random join by rank range: `Joined` or `JoinRandomFailed`. A room is
    /// found by its creator's rank once the server has looked the creator's account up, so a
    /// search that fails is tried again for a while.
    static Json Find(SocketClient& client, int low, int high, int bet = 100) {
        client.Send({{"op", "SetPlayer"}, {"Name", "Finder"}, {"Properties", {{"Bet", bet}}}});
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        Json answer;
        do {
            client.Send({{"op", "JoinRandom"},
                         {"MaxPlayers", 2},
                         {"Filter", fmt::format("(C0 >= {} AND C0 <= {})", low, high)}});
            for (answer = client.Next(); !answer.is_null(); answer = client.Next()) {
                if (answer["op"] == "Joined" || answer["op"] == "JoinRandomFailed") break;
            }
            if (answer["op"] != "JoinRandomFailed") return answer;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < end);
        return answer;
    }

    /// Two players in one room: the host first.
    std::pair<std::unique_ptr<SocketClient>, std::unique_ptr<SocketClient>> Pair(
        const WireClient& host, const WireClient& finder, int hostBet = 100) {
        auto first = Online(host);
        auto second = Online(finder);
        Host(*first, kNewRank, hostBet);
        EXPECT_EQ(Find(*second, kNewRank, kNewRank + 4)["op"], "Joined");
        EXPECT_FALSE(first->NextOf("PlayerJoined").is_null());
        return {std::move(first), std::move(second)};
    }

    /// Whether a call from `from` still reaches `to`.
    static bool Reaches(SocketClient& from, SocketClient& to, int number) {
        from.Send(RpcMessage("OnHeartbeat", "Others", {number}));
        const Json call = to.NextOf("Rpc");
        return !call.is_null() && ArgsOf(call) == Json{number};
    }

    WireClient bob = LoggedIn("bob"), carl = LoggedIn("carl"), dave = LoggedIn("dave");
};

}  // namespace dravelin
