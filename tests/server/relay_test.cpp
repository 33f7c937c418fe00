/*
 * Drives the realtime service over live sockets: clients send maps with an op key, and the tests
 * check the answers and what the other members of a room hear. The fixture's Pair, Host and Find
 * set up most rooms, and a test builds its own hall where order, size or buffering matters. Next
 * is used where the very next message counts, NextOf where others may come before the one awaited.
 * Players are numbered in the order they join, so the one who opened a room is actor 1. Tests of
 * hostile clients end by showing that the connection is closed and, mostly, that a bystander pair
 * can still talk.
 */
#include <optional>
#include <thread>

#include "protocol/socket_limits.h"
#include "realtime_fixture.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

// Ann's account is of the first rank, whatever rank she publishes for her room.
TEST_F(Realtime, MeetsByTheHostsOwnRankWithEqualRanksAtBothEnds) {
    struct Case {
        int published, low, high;
        bool meets;
    };
    // The second and fourth cases decide it: a host who publishes 5 is found in 0 to 1 and not in
    // 3 to 7, because the search sees the account's rank 1. The third, 1 to 1, shows that both
    // bounds are inclusive.
    for (const Case c : {Case{1, 1, 5, true},
                         {5, 0, 1, true},
                         {1, 1, 1, true},
                         {5, 3, 7, false},
                         {1, 2, 7, false}}) {
        auto host = Online(ann);
        auto finder = Online(bob);
        const Json hosted = Host(*host, c.published);
        // Find repeats a failed search for a second, so a failure here is not just an account that
        // was still being looked up; each case that must not meet takes that whole second.
        const Json found = Find(*finder, c.low, c.high);
        const std::string name = fmt::format("{} in {} to {}", c.published, c.low, c.high);
        if (!c.meets) {
            EXPECT_EQ(found, (Json{{"op", "JoinRandomFailed"},
                                   {"Code", 32760},
                                   {"Message", "No open room matches the filter"}}))
                << name;
            continue;
        }
        ASSERT_EQ(found["op"], "Joined") << name;
        // Comparing with the host's own answer rules out a room left over from an earlier round.
        EXPECT_EQ(found["Room"], hosted["Room"]);
        EXPECT_EQ(found["Actor"], 2);
        EXPECT_EQ(found["Master"], 1);
        // Holds also for the room created with C0 at 5: the joiner is shown the account's rank in
        // its place.
        EXPECT_EQ(found["Properties"]["C0"], kNewRank) << name;
        EXPECT_EQ(found["Players"][0]["Properties"]["Bet"], 100);
        const Json joined = host->NextOf("PlayerJoined");
        EXPECT_EQ(joined["Actor"], 2);
        EXPECT_EQ(joined["Properties"]["Bet"], 100) << "properties come with the join notice";
    }
}

TEST_F(Realtime, KeepsVersionsApart) {
    auto host = Online(ann, "1.0");
    // The range searched below, 0 to 10, takes in both the published 5 and the account's 1, so
    // only the version can keep the two apart.
    Host(*host, 5);
    // Connect instead of Online, which would read the welcome that the next line checks.
    auto other = Connect(bob, "2.0");
    // Ann is online too, but under the other version, so the newcomer counts only itself.
    EXPECT_EQ(other->NextOf("Master")["Players"], 1);
    EXPECT_EQ(Find(*other, 0, 10)["Code"], 32760);
    other->Send({{"op", "Stats"}});
    const Json stats = other->NextOf("Stats");
    EXPECT_EQ(stats["Players"], 1);
    EXPECT_EQ(stats["Rooms"], 0);
}

TEST_F(Realtime, ReplaysBufferedCallsToALaterJoinerInOrderUntilRemoved) {
    auto host = Online(ann);
    host->Send({{"op", "Create"}, {"Room", "Hall"}, {"MaxPlayers", 3}});
    host->NextOf("Joined");
    host->Send(RpcMessage("OnPlayerReady", "AllBuffered", {1}));
    host->Send(RpcMessage("OnStartMatch", "AllBuffered", {2}));

    auto late = Online(bob);
    late->Send({{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 3}});
    // Next, not NextOf: the buffered calls must follow the join answer directly, with nothing in
    // between.
    EXPECT_EQ(late->Next()["op"], "Joined");
    const Json first = late->Next(), second = late->Next();
    EXPECT_EQ(first["Method"], "OnPlayerReady");
    EXPECT_EQ(first["Sender"], 1);
    EXPECT_EQ(ArgsOf(first), Json{1});
    EXPECT_EQ(second["Method"], "OnStartMatch");

    host->Send({{"op", "RemoveRpcs"}});
    // Each connection is served on its own; the answer to a ping shows the removal done.
    host->Send({{"op", "Ping"}, {"T", 1}});
    ASSERT_EQ(host->NextOf("Pong")["T"], 1);
    // A small number came back above; a long text must not, or a ping could be used to have large
    // frames echoed.
    host->Send({{"op", "Ping"}, {"T", std::string(20'000, 't')}});
    EXPECT_TRUE(host->NextOf("Pong")["T"].is_null()) << "a pong hands back only a clock";
    auto later = Online(carl);
    later->Send({{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 3}});
    EXPECT_EQ(later->Next()["op"], "Joined");
    // A marker sent after the join bounds the wait: had the removal failed, the replayed
    // OnPlayerReady would be the first call read, and the check of the method would fail.
    host->Send(RpcMessage("OnMarker", "Others", {3}));
    EXPECT_EQ(later->NextOf("Rpc")["Method"], "OnMarker");
}

// One message serves both sides: the first to send it creates the room, the second finds it there.
Json HallOfTwo() { return {{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 2}}; }

/// The first hosts a room of two, the second joins it.
void MeetInAHallOfTwo(SocketClient& first, SocketClient& second) {
    first.Send(HallOfTwo());
    // Connections are served independently, so without this wait the second could create the room
    // and become actor 1.
    first.NextOf("Joined");
    second.Send(HallOfTwo());
    // A failed ASSERT returns only from this helper, which is why the callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(second.NextOf("Joined")["Actor"], 2);
}

TEST_F(Realtime, AMemberOverItsShareOfTheBufferIsClosedAloneAndItsCallsGiveWayLater) {
    constexpr int kShare = 128;  // of 256, in a room of two
    auto hostile = Online(ann);
    auto honest = Online(bob);
    ASSERT_NO_FATAL_FAILURE(MeetInAHallOfTwo(*hostile, *honest));
    // Calls 0 to 127 fill the share exactly; the call numbered 128, sent further down, is the
    // first one over it.
    for (int i = 0; i < kShare; ++i) {
        hostile->Send(RpcMessage("OnPlayerReady", "AllBuffered", {i}));
    }
    // Reading all of them at the other side shows that the relay has taken the whole share before
    // the next call is sent.
    for (int i = 0; i < kShare; ++i) ASSERT_FALSE(honest->NextOf("Rpc").is_null()) << i;

    honest->Send(RpcMessage("OnStartMatch", "AllBuffered", {1000}));
    // The sender of an AllBuffered call does not get it back, so the first call that this side
    // reads is the honest one and not its own number 0.
    EXPECT_EQ(ArgsOf(hostile->NextOf("Rpc")), Json{1000}) << "the full buffer takes the honest one";
    hostile->Send(RpcMessage("OnPlayerReady", "AllBuffered", {kShare}));
    EXPECT_EQ(hostile->NextOf("Error")["Code"], 2003);
    EXPECT_TRUE(hostile->Ends());
    EXPECT_EQ(honest->NextOf("PlayerLeft")["Actor"], 1);

    // The leaver's calls stay for whoever comes, until a member needs their place.
    auto later = Online(carl);
    later->Send(HallOfTwo());
    ASSERT_EQ(later->Next()["op"], "Joined");
    // One more than the share: the leaver's 128 calls and the single honest one.
    for (int i = 0; i <= kShare; ++i) EXPECT_EQ(later->Next()["op"], "Rpc") << i;
    // With these the room would hold 128 + 1 + 128 = 257 calls, one more than its 256, so at least
    // one of the leaver's has to go.
    for (int i = 0; i < kShare; ++i) later->Send(RpcMessage("OnPlayerReady", "AllBuffered", {i}));
    // The pong comes only if the connection outlived all its calls, as one over its share would
    // have been closed before it.
    later->Send({{"op", "Ping"}, {"T", 7}});
    EXPECT_EQ(later->NextOf("Pong")["T"], 7) << "a whole share is taken although the room was full";
}

// A call of 4,000 bytes takes some 4,060 as the others get it; a room keeps 16 KiB of them, and
// each member of a room of n its n-th, whatever the number of calls.
TEST_F(Realtime, AMemberOverItsShareOfTheBufferInBytesIsClosedAloneAndItsCallsGiveWayLater) {
    const Json big = Json::array({std::string(4'000, 'b')});
    {
        auto alone = Online(ann);
        alone->Send({{"op", "Create"}, {"Room", "Cell"}, {"MaxPlayers", 1}});
        alone->NextOf("Joined");
        // Four calls take about 16,240 of the 16,384 bytes, and the fifth would bring them to
        // about 20,300. The share counts even with nobody else in the room to hear the calls.
        for (int i = 0; i < 5; ++i) alone->Send(RpcMessage("OnPlayerReady", "AllBuffered", big));
        EXPECT_EQ(alone->NextOf("Error")["Code"], 2003) << "five in a room of one";
        EXPECT_TRUE(alone->Ends());
    }
    auto hostile = Online(ann);
    auto honest = Online(bob);
    ASSERT_NO_FATAL_FAILURE(MeetInAHallOfTwo(*hostile, *honest));
    // Half of the room's 16,384 bytes is 8,192: two calls of about 4,060 fit with 8,120, and the
    // third goes over.
    for (int i = 0; i < 3; ++i) hostile->Send(RpcMessage("OnPlayerReady", "AllBuffered", big));
    EXPECT_EQ(hostile->NextOf("Error")["Code"], 2003) << "three in a room of two";
    EXPECT_TRUE(hostile->Ends());
    EXPECT_EQ(honest->NextOf("PlayerLeft")["Actor"], 1);

    // The leaver's two calls stay, until the members' own need their place.
    for (int i = 0; i < 2; ++i) honest->Send(RpcMessage("OnStartMatch", "AllBuffered", big));
    auto later = Online(carl);
    later->Send(HallOfTwo());
    ASSERT_EQ(later->Next()["op"], "Joined");
    // Two of the leaver's and two of the honest member's, about 16,240 bytes together, so the room
    // is nearly full.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(later->Next()["op"], "Rpc") << i;
    // Two more calls fit only if both of the leaver's give way; each of the two members then holds
    // about 8,120 bytes.
    for (int i = 0; i < 2; ++i) later->Send(RpcMessage("OnPlayerReady", "AllBuffered", big));
    later->Send({{"op", "Ping"}, {"T", 7}});
    EXPECT_EQ(later->NextOf("Pong")["T"], 7) << "a whole share is taken although the room was full";
}

TEST_F(Realtime, RefusesPropertiesTooLargeForAJoinerToReadAndTakesTheGamesOwn) {
    // As much as the game publishes: a picture of 30000 characters and the texts around it.
    const Json gamesOwn{{"ProfileImage", std::string(30'000, 'j')},
                        {"Team", std::string(9'000, 't')}};
    const Json hall{{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 2}};
    auto host = Online(ann);
    host->Send({{"op", "SetPlayer"}, {"Name", "Host"}, {"Properties", gamesOwn}});
    host->Send(hall);
    host->NextOf("Joined");
    auto finder = Online(bob);
    finder->Send({{"op", "SetPlayer"}, {"Name", "Finder"}, {"Properties", gamesOwn}});
    finder->Send(hall);
    // The answer lists the joiner as well as the host, so it carries some 78,000 characters of
    // properties in one frame.
    EXPECT_EQ(finder->NextOf("Joined")["Players"].size(), 2u);

    const Json nearTheFrame{{"ProfileImage", std::string(100'000, 'x')}};
    // Half of what a player was just allowed to publish is already too much for a room.
    const Json forARoom{{"C0", std::string(20'000, 'x')}};
    // Each within what a frame's map may hold, but not the three merged.
    const auto keys = [](char prefix) {
        // The prefix keeps the three sets apart, so that merging adds them up to 100, 200 and then
        // 300 keys instead of overwriting.
        Json keys = Json::object();
        for (int i = 0; i < 100; ++i) keys[fmt::format("{}{}", prefix, i)] = 1;
        return keys;
    };
    // Few bytes that would take the relay far more memory than they do on the wire, and more
    // members than a frame's map may hold, which no frame is read with.
    Json manyValues = Json::object();
    for (int i = 0; i < 300; ++i) manyValues[fmt::format("p{}", i)] = i;
    // An empty list is enough: what counts here is that a value is a list at all, not its size.
    const Json nested{{"Team", Json::array()}};
    Json deepList = Json::array();
    for (int i = 0; i < 500; ++i) deepList.push_back(Json::array());
    struct Case {
        const char* what;
        std::vector<Json> messages;
        // Properties that were read but are refused give 2003; only the map with 300 entries,
        // which fails as a frame, overrides this with 2001.
        int code = 2003;
    };
    const Case cases[] = {
        {"a player's", {{{"op", "SetPlayer"}, {"Name", "X"}, {"Properties", nearTheFrame}}}},
        {"a new room's", {{{"op", "Create"}, {"Room", "Big"}, {"Properties", forARoom}}}},
        {"a joined room's",
         {{{"op", "JoinOrCreate"}, {"Room", "Big"}, {"MaxPlayers", 2}, {"Properties", forARoom}}}},
        {"a room's set later",
         {{{"op", "Create"}, {"Room", "Small"}}, {{"op", "SetRoom"}, {"Properties", forARoom}}}},
        {"a player's with a list in them", {{{"op", "SetPlayer"}, {"Properties", nested}}}},
        {"a player's with a list of lists",
         {{{"op", "SetPlayer"}, {"Properties", {{"Team", deepList}}}}}},
        {"a player's with too many values",
         {{{"op", "SetPlayer"}, {"Properties", manyValues}}},
         2001},
        {"a room's with a map in them",
         {{{"op", "Create"}, {"Room", "Deep"}, {"Properties", {{"C0", {{"a", 1}}}}}}}},
        {"a room's merged past the values that the relay keeps",
         {{{"op", "Create"}, {"Room", "Many"}, {"Properties", keys('a')}},
          {{"op", "SetRoom"}, {"Properties", keys('b')}},
          {{"op", "SetRoom"}, {"Properties", keys('c')}}}},
    };
    // A new number for every case, because Reaches compares the argument: a call left over from an
    // earlier case cannot pass for the current one.
    int number = 0;
    for (const Case& c : cases) {
        auto hostile = Online(carl);
        for (const Json& message : c.messages) hostile->Send(message);
        // NextOf passes over the Joined answers of the cases that first create a valid room.
        EXPECT_EQ(hostile->NextOf("Error")["Code"], c.code) << c.what;
        EXPECT_TRUE(hostile->Ends()) << c.what;
        EXPECT_TRUE(Reaches(*host, *finder, ++number)) << c.what;
    }
}

TEST_F(Realtime, APlayerIsShownByTheAccountThatItsTicketNamesWhateverItPublished) {
    // Set before Ann connects, so that the name is there when the server looks her account up.
    ann.Ask("SetDisplayName", {{"DisplayName", "Annie"}});
    const Json hall{{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 2}};
    auto host = Online(ann);
    // Ann claims Bob's name, his id and a higher rank, all of which the account must override.
    host->Send({{"op", "SetPlayer"},
                {"Name", "Bob"},
                {"Properties", {{"BackendId", bob.playerId}, {"Rank", 3}}}});
    host->Send(hall);
    host->NextOf("Joined");
    auto finder = Online(bob);
    finder->Send({{"op", "SetPlayer"}, {"Name", "Bob"}, {"Properties", {{"Rank", 4}}}});
    finder->Send(hall);
    const Json players = finder->NextOf("Joined")["Players"];
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0]["Properties"]["BackendId"], ann.playerId);
    // A new account's rank is the first, and its name the one that it set.
    EXPECT_EQ(players[0]["Properties"]["Rank"], 1);
    EXPECT_EQ(players[0]["Name"], "Annie");
    EXPECT_EQ(players[1]["Properties"]["BackendId"], bob.playerId) << "also where none was given";
    // Until the server has looked Bob's account up, the name that he published stands.
    Json joined = host->NextOf("PlayerJoined");
    EXPECT_EQ(joined["Properties"]["BackendId"], bob.playerId);
    // Two orders are possible: the join notice already has the account's name, or it still has the
    // published one and a PlayerProps with the right name follows. Only in the second case is
    // there another message to wait for.
    if (joined["Name"] == "Bob") joined = host->NextOf("PlayerProps");
    EXPECT_EQ(joined["Name"], "Guest_" + bob.playerId)
        << "an account without a name shows as the games show it";
    // The override must hold for a later change too, not just for what was published before the
    // join.
    host->Send({{"op", "SetPlayer"},
                {"Name", "Carl"},
                {"Properties", {{"BackendId", carl.playerId}, {"Rank", 7}}}});
    Json changed = finder->NextOf("PlayerProps");
    // Comparing the whole map also shows that no other property slipped in: the 7 has become 1,
    // and Carl's id Ann's.
    EXPECT_EQ(changed["Properties"], (Json{{"BackendId", ann.playerId}, {"Rank", 1}}));
    EXPECT_EQ(changed["Name"], "Annie");
}

TEST_F(Realtime, CallsThroughTheServerArriveInOneOrderAtBoth) {
    auto [host, finder] = Pair(ann, bob);
    for (int i = 0; i < 20; ++i) {
        // The host's calls carry 0 to 19 and the finder's 100 to 119. How the two interleave is
        // left open; only that both sides see the same interleaving is fixed.
        host->Send(RpcMessage("OnRequestTurnChange", "AllViaServer", {i}));
        finder->Send(RpcMessage("OnRequestTurnChange", "AllViaServer", {100 + i}));
    }
    const auto order = [](SocketClient& client) {
        std::vector<Json> seen;
        // Both senders' twenty calls, since AllViaServer also brings a sender its own.
        for (int i = 0; i < 40; ++i) seen.push_back(ArgsOf(client.NextOf("Rpc")));
        return seen;
    };
    const auto hostOrder = order(*host);
    EXPECT_EQ(hostOrder, order(*finder));
    // Equal lists could still both lack a call, so the last one of each sender is looked for as
    // well.
    EXPECT_TRUE(std::ranges::count(hostOrder, Json{19}) == 1 &&
                std::ranges::count(hostOrder, Json{119}) == 1);
}

TEST_F(Realtime, LeavingRaisesMasterAgainAndHandsTheRoomOver) {
    auto [host, finder] = Pair(ann, bob);
    host->Send({{"op", "Leave"}, {"Inactive", false}});
    // The order matters: first the answer to the leave, then the welcome that makes the connection
    // ready for another room.
    EXPECT_EQ(host->Next()["op"], "Left");
    EXPECT_EQ(host->Next()["op"], "Master");
    EXPECT_EQ(finder->Next(),
              (Json{{"op", "PlayerLeft"}, {"Actor", 1}, {"Dropped", false}, {"AtTheEnd", false}}));
    EXPECT_EQ(finder->Next(), (Json{{"op", "MasterChanged"}, {"Actor", 2}}));
}

TEST_F(Realtime, AKilledConnectionLeavesAsDropped) {
    auto [host, finder] = Pair(ann, bob);
    // Cuts the connection without a Leave, which is what turns Dropped to true for those who stay.
    finder->Kill();
    EXPECT_EQ(host->NextOf("PlayerLeft"),
              (Json{{"op", "PlayerLeft"}, {"Actor", 2}, {"Dropped", true}, {"AtTheEnd", false}}));
}

TEST_F(Realtime, DropsAHostileConnectionWhileAnotherPairPlaysOn) {
    auto [host, finder] = Pair(ann, bob);
    // Well-formed MessagePack that is no map, to tell this refusal apart from that of bytes that
    // cannot be parsed.
    std::string notAMap;
    Json::to_msgpack(Json::array({1, 2}), notAMap);

    struct Case {
        const char* name;
        // Run inside the loop and not while the table is built, so that only one hostile
        // connection is open at a time.
        std::function<std::unique_ptr<SocketClient>()> act;
        /// None for a connection that is cut without a word.
        std::optional<int> code;
    };
    const Case cases[] = {
        {"dead ticket",
         [&] {
             WireClient dead(ann.url);
             dead.ticket = "0123456789ABCDEF";
             return Connect(dead);
         },
         1100},
        {"no hello",
         [&] {
             // Built by hand because Connect would send the Hello that must be absent here.
             auto client = std::make_unique<SocketClient>(ann.url, "/realtime");
             client->Send({{"op", "Create"}, {"Room", "X"}});
             return client;
         },
         1100},
        {"not MessagePack",
         [&] {
             // Carl, as a second connection of Ann or Bob would take over from the one in the pair
             // that must play on.
             auto client = Online(carl);
             client->SendBytes("\xc1\xc1");
             return client;
         },
         2001},
        {"not a map",
         [&] {
             auto client = Online(carl);
             client->SendBytes(notAMap);
             return client;
         },
         2001},
        {"a bad filter",
         [&] {
             auto client = Online(carl);
             // A filter that cannot be parsed ends the connection, unlike a valid one without a
             // match, which is answered with JoinRandomFailed.
             client->Send({{"op", "JoinRandom"}, {"Filter", "C0 >= 1; DELETE FROM players"}});
             return client;
         },
         2001},
        {"an unknown message",
         [&] {
             auto client = Online(carl);
             client->Send({{"op", "Teleport"}, {"Room", "X"}});
             return client;
         },
         2001},
        {"a frame over the limit",
         [&] {
             auto client = Online(carl);
             // The text alone is a byte over the limit, so the frame is too large whatever the
             // rest of the message adds.
             client->Send(RpcMessage("ReceiveSyncData", "Others",
                                     {std::string(kMaxSocketFrameBytes + 1, 'x')}));
             return client;
         },
         std::nullopt},
        {"a flood",
         [&] {
             auto client = Online(carl);
             for (int i = 0; i < 300; ++i) client->Send({{"op", "Ping"}, {"T", i}});
             return client;
         },
         2004},
        {"a flood of the stream's own pings",
         [&] {
             auto client = Online(carl);
             // These are pings of the stream itself and not messages with an op, so the service
             // has nothing to answer with an error.
             for (int i = 0; i < 300; ++i) client->Ping();
             return client;
         },
         std::nullopt},
    };
    int number = 0;
    for (const Case& c : cases) {
        auto hostile = c.act();
        if (c.code) {
            EXPECT_EQ(hostile->NextOf("Error")["Code"], *c.code) << c.name;
        } else {
            // Waits a short while to see that no error arrives; that the connection is closed is
            // checked separately below.
            EXPECT_TRUE(hostile->NextOf("Error", 300ms).is_null()) << c.name;
        }
        EXPECT_TRUE(hostile->Ends()) << c.name;
        EXPECT_TRUE(Reaches(*host, *finder, ++number)) << c.name;
    }
}

// The stream answers pings by itself, so it must read no more of a connection that floods it.
TEST_F(Realtime, AFloodOfPingsHasNoPongPastTheFramesThatAConnectionMaySend) {
    auto flooder = Online(carl);
    for (int i = 0; i < 1000; ++i) flooder->Ping();
    EXPECT_TRUE(flooder->Ends());
    // The welcome came in the first of the frames that a connection may send in a second.
    EXPECT_LT(flooder->Pongs(), 240);
}

TEST_F(Realtime, DropsAReaderThatTakesNothingThoughItPingsWhileAnotherPairPlaysOn) {
    // The option takes effect with the restart, so both come before the first connection. The
    // tickets of the earlier logins still work afterwards.
    options.listen.socketIdleTime = 2s;
    Restart();
    auto [host, finder] = Pair(ann, bob);
    // A reader that stalls while the others of its room stream large states, each within what
    // one connection may send: though it keeps pinging, it is dropped once it has taken nothing
    // for as long as a connection may be silent.
    auto stalled = Connect(carl, kVersion, {.stalls = true});
    stalled->Send({{"op", "JoinOrCreate"}, {"Room", "Stall"}, {"MaxPlayers", 0}});
    // A stalled client cannot be asked whether it has joined, so the pause gives it time to open
    // the room first and become actor 1, as the last check expects.
    std::this_thread::sleep_for(200ms);
    std::vector<std::unique_ptr<SocketClient>> streamers = JoinedOf("Stall", 12);
    ASSERT_EQ(streamers.size(), 12u);
    // Each sends at first what it may at once, then two states a second.
    const Json big = Json::array({std::string(60'000, 'x')});
    Json left;
    for (int round = 0; round < 32 && left.is_null(); ++round) {
        // Four states at once from twelve streamers owe the stalled reader 48 × 60,000 bytes,
        // about 2.9 MB; each later round adds 720,000.
        for (int i = 0; i < (round == 0 ? 4 : 1); ++i) {
            for (auto& streamer : streamers) {
                streamer->Send(RpcMessage("ReceiveSyncData", "Others", big));
            }
        }
        // The pair would be dropped for silence without its pings. The stalled client pings as
        // well, to show that this does not save a reader that takes nothing.
        for (SocketClient* pinger : {stalled.get(), host.get(), finder.get()}) {
            pinger->Send({{"op", "Ping"}, {"T", round}});
        }
        // Emptying the streamers' queues keeps them from falling behind as readers themselves, and
        // catches the notice that ends the loop.
        for (auto& streamer : streamers) {
            for (Json next = streamer->Next(0ms); !next.is_null(); next = streamer->Next(0ms)) {
                if (next["op"] == "PlayerLeft") left = next;
            }
        }
        std::this_thread::sleep_for(500ms);
    }
    EXPECT_EQ(left, (Json{{"op", "PlayerLeft"}, {"Actor", 1}, {"Dropped", true}}))
        << "the stalled reader is dropped";
    EXPECT_TRUE(Reaches(*finder, *host, 1));
}

TEST_F(Realtime, ManyMembersWithinTheirLimitsCannotDropABusyReaderAndHearWhoMissedTheirCalls) {
    auto reader = Connect(carl, kVersion, {.stalls = true});
    reader->Send({{"op", "JoinOrCreate"}, {"Room", "Busy"}, {"MaxPlayers", 0}});
    std::this_thread::sleep_for(200ms);
    std::vector<std::unique_ptr<SocketClient>> members = JoinedOf("Busy", 12);
    ASSERT_EQ(members.size(), 12u);
    // Together well past what a connection and the system's buffers hold, each within what it
    // may send: at first what it may at once, then two states a second.
    const Json big = Json::array({std::string(60'000, 'x')});
    // Eleven states from each of twelve members make 132, or about 7.9 MB, in some four seconds.
    for (int round = 0; round < 8; ++round) {
        for (int i = 0; i < (round == 0 ? 4 : 1); ++i) {
            for (auto& member : members) {
                member->Send(RpcMessage("ReceiveSyncData", "Others", big));
            }
        }
        reader->Send({{"op", "Ping"}, {"T", round}});
        std::this_thread::sleep_for(500ms);
    }
    bool told = false, left = false;
    for (auto& member : members) {
        // Each member is read until it has been quiet for half a second, so that a PlayerLeft
        // behind many large states is not overlooked.
        for (Json next = member->Next(500ms); !next.is_null(); next = member->Next(500ms)) {
            told = told || (next["op"] == "Undelivered" && next["Actors"] == Json{1});
            left = left || next["op"] == "PlayerLeft";
        }
    }
    EXPECT_TRUE(told) << "a sender hears that the busy reader missed its call";
    EXPECT_FALSE(left) << "nobody is dropped";

    reader->Resume();
    // The backlog has to be read first, or the call awaited below would be one of the old states.
    while (!reader->NextOf("Rpc", 500ms).is_null()) {
    }
    members.front()->Send(RpcMessage("OnHeartbeat", "Others", {7}));
    const Json call = reader->NextOf("Rpc");
    ASSERT_FALSE(call.is_null()) << "the reader is still in its room";
    EXPECT_EQ(ArgsOf(call), Json{7});
}

TEST_F(Realtime, BothServicesRefuseAHostileFirstFrameWithACodeAndStayUp) {
    std::string wrongTicket, ticketAsMap, wideHello;
    Json::to_msgpack({{"op", "Hello"}, {"Ticket", 5}, {"Version", kVersion}}, wrongTicket);
    Json::to_msgpack({{"op", "Hello"}, {"Ticket", {{"a", 1}}}}, ticketAsMap);
    Json wideMap = Json::object();
    for (int i = 0; i < 512; ++i) wideMap[std::to_string(i)] = i;
    // The ticket is valid, so only the amount of data, seven maps of 512 entries, can be the
    // reason for the refusal.
    Json::to_msgpack({{"op", "Hello"},
                      {"Ticket", ann.ticket},
                      {"Version", kVersion},
                      {"Pad", std::vector<Json>(7, wideMap)}},
                     wideHello);
    // The round brackets matter: they give a hundred sevens, where braces would give the two
    // numbers 100 and 7.
    const Json manyValues(std::vector<int>(100, 7));
    std::string longHello;
    Json::to_msgpack(
        {{"op", "Hello"}, {"Ticket", ann.ticket}, {"Version", kVersion}, {"Pad", manyValues}},
        longHello);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"sixty thousand nested arrays", std::string(60'000, '\x91') + '\xc0'},
        {"a ticket that is a number", wrongTicket},
        {"a ticket that is a map", ticketAsMap},
        {"the right ticket beside seven maps as wide as a map may be", wideHello},
        {"the right ticket beside a hundred values, which a later frame may hold", longHello},
    };
    // Both services must give the same code for every first frame that they cannot accept,
    // whatever is wrong with it.
    for (const char* path : {"/realtime", "/chat"}) {
        for (const Case& c : cases) {
            SocketClient hostile(ann.url, path);
            hostile.SendBytes(c.bytes);
            EXPECT_EQ(hostile.NextOf("Error")["Code"], 1100) << path << ": " << c.name;
            EXPECT_TRUE(hostile.Ends()) << path << ": " << c.name;
        }
    }
    auto after = Connect(bob);
    EXPECT_FALSE(after->NextOf("Master").is_null()) << "the server still welcomes";
    // The same hundred values that were refused beside the Hello, so the tighter limit ends with
    // the welcome.
    after->Send({{"op", "Ping"}, {"Pad", manyValues}});
    EXPECT_FALSE(after->NextOf("Pong").is_null()) << "a hundred values after the welcome";
}

// A game holds one connection: a newer one of the player takes over, and the older leaves its room
// as a lost connection does. So one account cannot keep rooms open by the score to take in every
// search, and a battle whose side came back on a new connection hears at once that it dropped.
TEST_F(Realtime, ANewerConnectionOfAPlayerTakesOverAndTheOlderLeavesItsRoom) {
    auto [host, finder] = Pair(ann, bob);
    auto firstRoom = Online(carl);
    const std::string hosted = Host(*firstRoom, kNewRank)["Room"];
    auto secondRoom = Online(carl);
    EXPECT_TRUE(firstRoom->Ends());
    const std::string rehosted = Host(*secondRoom, kNewRank)["Room"];
    // A fourth player, since another connection of Carl's would close the room that is to be
    // found.
    auto searcher = Online(dave);
    // The pair's room is full and both of Carl's have the same rank, so a first room still open
    // could turn up here.
    EXPECT_EQ(Find(*searcher, kNewRank, kNewRank + 4)["Room"], rehosted);
    // Were the two names equal, the search above could not tell the old room from the new one.
    EXPECT_NE(hosted, rehosted);

    auto again = Online(ann);
    EXPECT_TRUE(host->Ends());
    const Json left = finder->NextOf("PlayerLeft");
    EXPECT_EQ(left["Dropped"], true) << left.dump();
    EXPECT_EQ(left["AtTheEnd"], false) << left.dump();
}

TEST_F(Realtime, DropsAConnectionThatFallsSilent) {
    options.listen.socketIdleTime = 1s;
    Restart();
    auto [host, finder] = Pair(ann, bob);
    Json left;
    // The wait of up to half a second sets the pace: the host pings about twice within the idle
    // time and stays, while the finder sends nothing. Ten rounds give up after about five seconds.
    for (int i = 0; i < 10 && left.is_null(); ++i) {
        host->Send({{"op", "Ping"}, {"T", i}});
        left = host->NextOf("PlayerLeft", 500ms);
    }
    EXPECT_EQ(left["Dropped"], true) << "the finder never pings";
    EXPECT_TRUE(finder->Ends());
}

}  // namespace
}  // namespace dravelin
