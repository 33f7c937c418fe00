#include "server/net/seats.h"

#include <algorithm>
#include <optional>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "server/net/open_files.h"
#include "server/net/peer_address.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;

/// Seats whose cuts only note whom they cut; the test lets go of a cut seat itself.
struct Room {
    explicit Room(int total, int ofPeer) : seats(total, ofPeer) {}

    std::shared_ptr<Seats::Seat> Take(const std::string& address, bool isProxy = false) {
        auto seat = seats.Take(PeerOf(address), isProxy);
        if (seat) seats.CanCut(*seat, [this, address] { return cut.push_back(address), true; });
        return seat;
    }

    Seats seats;
    std::vector<std::string> cut;
};

TEST(Seats, ANewcomerIsLetInByCuttingTheNetworkThatHoldsTheMost) {
    Room room(8, 4);
    std::vector<std::shared_ptr<Seats::Seat>> held;
    // One /64 each, all of one /48: counted apart, they would never hold more than a newcomer.
    for (int i = 0; i < 8; ++i) held.push_back(room.Take(fmt::format("2001:db8:7:{:x}::1", i)));
    ASSERT_TRUE(held.back());
    EXPECT_FALSE(room.Take("2001:db8:7:ff::1")) << "one more of the full network";
    EXPECT_TRUE(room.cut.empty());
    EXPECT_TRUE(room.Take("203.0.113.9"));
    EXPECT_EQ(room.cut, std::vector<std::string>{"2001:db8:7:0::1"}) << "the oldest goes";
}

TEST(Seats, StrangersFromManyNetworksCutNoneOfAPlayersConnections) {
    Room room(8, 128);
    // A game in a battle: its realtime link, and the connection of its requests.
    const auto link = room.Take("198.51.100.7");
    link->NoteUse(Seats::Use::kWebSocket);
    const auto requests = room.Take("198.51.100.7");
    requests->NoteUse(Seats::Use::kRequests);
    std::vector<std::shared_ptr<Seats::Seat>> strangers;
    for (int i = 1; i <= 30; ++i) {
        strangers.push_back(room.Take(fmt::format("203.0.113.{}", i)));
        ASSERT_TRUE(strangers.back()) << i;
    }
    EXPECT_EQ(room.cut.size(), 24u);
    EXPECT_EQ(room.cut.front(), "203.0.113.1") << "the oldest of those that have done nothing";
    EXPECT_EQ(std::count(room.cut.begin(), room.cut.end(), "198.51.100.7"), 0);
}

TEST(Seats, ANewcomerCutsTheConnectionThatCostsItsPlayersLeast) {
    using enum Seats::Use;
    Room room(6, 128);
    std::vector<std::shared_ptr<Seats::Seat>> held;
    const auto take = [&](const std::string& address, std::optional<Seats::Use> use) {
        held.push_back(room.Take(address));
        if (held.back() && use) held.back()->NoteUse(*use);
        // So that each is used after the one before.
        std::this_thread::sleep_for(2ms);
        return held.back() != nullptr;
    };
    // Each network holds no more than a game does: what has done nothing goes first, then
    // requests, then links, each the one idle longest first.
    for (const auto& [address, use] :
         std::initializer_list<std::pair<const char*, Seats::Use>>{{"192.0.2.1", kWebSocket},
                                                                   {"192.0.2.2", kRequests},
                                                                   {"192.0.2.3", kWebSocket},
                                                                   {"192.0.2.4", kRequests}}) {
        take(address, use);
    }
    take("192.0.2.5", std::nullopt);
    take("192.0.2.6", std::nullopt);
    for (int i = 1; i <= 6; ++i) ASSERT_TRUE(take(fmt::format("198.51.100.{}", i), kWebSocket));
    EXPECT_EQ(room.cut, (std::vector<std::string>{"192.0.2.5", "192.0.2.6", "192.0.2.2",
                                                  "192.0.2.4", "192.0.2.1", "192.0.2.3"}));

    // A network that holds more than a game gives up its own requests first, even for those
    // of others that have done nothing.
    Room crowded(7, 128);
    std::vector<std::shared_ptr<Seats::Seat>> heldThere;
    const auto takeIn = [&](const char* address, std::optional<Seats::Use> use) {
        heldThere.push_back(crowded.Take(address));
        if (use) heldThere.back()->NoteUse(*use);
        std::this_thread::sleep_for(2ms);
    };
    // Its link and its requests come from two machines of one network.
    takeIn("2001:db8:9:1::1", kWebSocket);
    for (int i = 0; i < 4; ++i) takeIn("2001:db8:9:2::1", kRequests);
    takeIn("192.0.2.1", std::nullopt);
    takeIn("192.0.2.2", std::nullopt);
    ASSERT_FALSE(crowded.Take("2001:db8:9:3::1")) << "it may not displace lighter networks";
    for (int i = 1; i <= 4; ++i) ASSERT_TRUE(crowded.Take(fmt::format("198.51.100.{}", i)));
    EXPECT_EQ(crowded.cut, std::vector<std::string>(4, "2001:db8:9:2::1"));
}

TEST(Seats, AProxysConnectionsAreHeldToTheBoundOfTheClientTheyAreGivenTo) {
    Room room(100, 2);
    const auto a = room.Take("203.0.113.9");
    const auto b = room.Take("203.0.113.9");
    EXPECT_FALSE(room.Take("203.0.113.9"));
    std::vector<std::shared_ptr<Seats::Seat>> proxied;
    for (int i = 0; i < 4; ++i) proxied.push_back(room.Take("127.0.0.1", /*isProxy=*/true));
    ASSERT_TRUE(proxied.back()) << "a proxy counts only in all";
    EXPECT_FALSE(room.seats.GiveTo(*proxied[0], PeerOf("203.0.113.9")));
    EXPECT_TRUE(room.seats.GiveTo(*proxied[0], PeerOf("198.51.100.4")));
    EXPECT_TRUE(room.seats.GiveTo(*proxied[1], PeerOf("198.51.100.4")));
    EXPECT_FALSE(room.seats.GiveTo(*proxied[2], PeerOf("198.51.100.4")));
    // The next request of a kept-alive connection may come from another client.
    EXPECT_TRUE(room.seats.GiveTo(*proxied[1], PeerOf("192.0.2.1")));
    EXPECT_TRUE(room.seats.GiveTo(*proxied[2], PeerOf("198.51.100.4")));
    proxied[0].reset();
    EXPECT_TRUE(room.Take("198.51.100.4"));
}

TEST(OpenFiles, TheConnectionsLeaveFilesForTheRestAndTheLimitIsRaised) {
    for (const std::size_t files : {64u, 256u, 1024u, 4096u, 16384u, 1u << 20}) {
        const int connections = ConnectionsWithin(files, 2048);
        EXPECT_GT(connections, 0) << files;
        EXPECT_LE(static_cast<std::size_t>(connections) + std::min<std::size_t>(files / 2, 128),
                  files)
            << files;
    }
    EXPECT_EQ(ConnectionsWithin(1024, 2048), 640);
    EXPECT_EQ(ConnectionsWithin(16384, 2048), 2048);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    if (before.rlim_max <= 512) GTEST_SKIP() << "the hard limit is too low to lower";
    rlimit lowered = before;
    lowered.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    EXPECT_EQ(OpenFileLimit(), 512u);
    const std::size_t raised = RaiseOpenFileLimit();
    EXPECT_GT(raised, 512u);
    EXPECT_EQ(OpenFileLimit(), raised);
    setrlimit(RLIMIT_NOFILE, &before);
}

}  // namespace
}  // namespace dravelin::server
