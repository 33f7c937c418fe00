#include "server/net/seats.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "server/net/open_files.h"
#include "server/net/peer_address.h"

namespace dravelin::server {
namespace {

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
