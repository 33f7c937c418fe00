#include <atomic>
#include <condition_variable>
#include <fstream>
#include <future>
#include <map>
#include <semaphore>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <unistd.h>

#include "server/content/content.h"
#include "server/core/dispatcher.h"
#include "server/core/secrets.h"
#include "server/net/peer_address.h"
#include "server/net/unsent_bytes.h"
#include "server/requests/requests.h"
#include "server_fixture.h"
#include "support/socket_client.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using boost::asio::ip::tcp;
using SegmentSize = boost::asio::detail::socket_option::integer<IPPROTO_TCP, TCP_MAXSEG>;
/// As a real link has, far below loopback's, so that the system takes little of what waits.
constexpr int kNarrowSegmentBytes = 1024;

TEST(PeerAddress, CountsIpv6ByItsSlash64AndBelievesOnlyTheProxysOwnHop) {
    struct Case {
        const char* address;
        const char* peer;
    };
    for (const auto& c : {Case{"203.0.113.7", "203.0.113.7"},
                          {"203.0.113.7:5000", "203.0.113.7"},
                          {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
                          {"2001:db8:1:2:bbbb:cccc:dddd:eeee", "2001:db8:1:2::/64"},
                          {"[2001:db8:1:3::1]", "2001:db8:1:3::/64"},
                          {"[2001:db8:1:3::1]:443", "2001:db8:1:3::/64"},
                          {"::ffff:198.51.100.4", "198.51.100.4"},
                          {"::1", "::/64"},
                          {"203.0.113.7:port", ""},
                          {"[2001:db8::1]x", ""},
                          {"not an address", ""},
                          {"", ""}}) {
        EXPECT_EQ(server::PeerOf(c.address), c.peer) << c.address;
    }
    EXPECT_EQ(server::NetworkOf("2001:db8:1:2::/64"), "2001:db8:1::/48");
    EXPECT_EQ(server::NetworkOf("203.0.113.7"), "203.0.113.7");
    EXPECT_EQ(server::BlockOf("2001:db8:1:2::/64"), "2001:db8::/32");
    EXPECT_EQ(server::BlockOf("203.0.113.7"), "203.0.0.0/16");
    EXPECT_EQ(server::BlockOf(""), "");

    struct Forwarded {
        const char* header;
        const char* peer;
    };
    for (const auto& c : {Forwarded{"10.0.0.1, 203.0.113.9", "203.0.113.9"},
                          {" 203.0.113.9 ", "203.0.113.9"},
                          {"203.0.113.9, forged", ""},
                          {"10.0.0.1, 203.0.113.9:5000", "203.0.113.9"},
                          // Lines joined: a proxy that appends a line of its own.
                          {"10.0.0.1,203.0.113.9", "203.0.113.9"},
                          // The proxy's own hop, and an empty entry, are passed over.
                          {"10.0.0.1, 203.0.113.9, 127.0.0.1", "203.0.113.9"},
                          {"203.0.113.9, , 127.0.0.1:8000", "203.0.113.9"},
                          {"127.0.0.1", ""}}) {
        EXPECT_EQ(server::ForwardedPeer(c.header, "127.0.0.1"), c.peer) << c.header;
    }
}

TEST(UnsentBytes, HoldsEachPeerAndAllTogetherToTheirBudgetsUntilGivenBack) {
    server::UnsentBytes budget(250, 100);
    auto first = budget.Take("a", 60);
    ASSERT_TRUE(first);
    EXPECT_FALSE(budget.Take("a", 41)) << "past the peer's budget";
    auto second = budget.Take("a", 40);
    auto other = budget.Take("b", 100);
    ASSERT_TRUE(second && other);
    EXPECT_FALSE(budget.Take("c", 51)) << "past the budget of all";
    EXPECT_EQ(budget.HeldBy("c"), 0u);
    first.reset();
    EXPECT_EQ(budget.HeldBy("a"), 40u);
    EXPECT_TRUE(budget.Take("c", 51));

    server::UnsentBytes empty(250, 100);
    auto huge = empty.Take("a", 300);
    EXPECT_TRUE(huge) << "larger than the budget, but alone";
    EXPECT_FALSE(empty.Take("b", 1));
}

TEST(UnsentBytes, RoomForANewcomerIsMadeByCuttingWhoHasTakenNothingForLongest) {
    server::UnsentBytes budget(300, 100);
    std::vector<std::string> cut;
    const auto holder = [&](std::string name) {
        auto made = std::make_shared<server::UnsentBytes::Holder>(
            [&cut, name] { return cut.push_back(name), true; });
        made->NoteSending();
        // So that each begins to send after the one before.
        std::this_thread::sleep_for(2ms);
        return made;
    };
    const auto early = holder("early"), late = holder("late"), prompt = holder("prompt");
    auto a = budget.Take("a", 100, early);
    auto b = budget.Take("b", 100, late);
    auto c = budget.Take("c", 100, prompt);
    ASSERT_TRUE(a && b && c);
    auto d = budget.Take("d", 60);
    ASSERT_TRUE(d) << "all is taken, but one has taken nothing for long";
    EXPECT_EQ(cut, std::vector<std::string>{"early"});
    EXPECT_EQ(budget.Held(), 360u) << "until what it holds is gone, it counts in all";
    const auto e = budget.Take("e", 40);
    EXPECT_TRUE(e) << "and no more against newcomers";
    EXPECT_FALSE(budget.Take("h", 10, early)) << "one that was cut takes no more";

    late->NoteSending();
    EXPECT_FALSE(budget.Take("b", 1, late)) << "past its own budget, nobody is cut for it";
    const auto f = budget.Take("f", 50);
    EXPECT_TRUE(f);
    EXPECT_EQ(cut, (std::vector<std::string>{"early", "prompt"})) << "late has been sending since";
    a.reset();
    c.reset();
    EXPECT_EQ(budget.Held(), 250u);
    EXPECT_EQ(budget.HeldBy("a"), 0u);
    EXPECT_FALSE(budget.Take("g", 100, prompt));
    EXPECT_TRUE(budget.Take("g", 50, holder("next")));
}

class ServerLimits : public ServerTest {
protected:
    WireClient From(const std::string& address) {
        WireClient client(ann.url);
        client.sourceAddress = address;
        return client;
    }
    static Json TryPassword(WireClient& who, const char* password) {
        return who.Ask("LoginWithPassword", {{"Username", "ann"}, {"Password", password}});
    }
    void RegisterAnn() {
        ann.Ask("AddCredentials",
                {{"Username", "Ann"}, {"Email", "ann@example.org"}, {"Password", "first secret"}});
    }
    /// Connected from `address`, with a receive buffer so small, and over a link so narrow, that
    /// an answer waits unsent.
    tcp::socket SlowReader(boost::asio::io_context& context, const char* address) const {
        tcp::socket socket(context);
        socket.open(tcp::v4());
        socket.set_option(boost::asio::socket_base::receive_buffer_size(2048));
        socket.set_option(SegmentSize(kNarrowSegmentBytes));
        socket.bind({boost::asio::ip::make_address(address), 0});
        socket.connect(Endpoint());
        return socket;
    }
    /// Serves title data with a member of `bytes` bytes, more than the system's buffers take, and
    /// logs Ann in: the request for it, written as it goes on the wire.
    std::string AskForLargeTitleData(std::size_t bytes) {
        Json titleData =
            Json::parse(std::ifstream(options.contentFolder / "backend/title_data.json"));
        titleData["Big"] = std::string(bytes, 'b');
        WriteContent("backend/title_data.json", titleData.dump());
        Restart();
        ann.LogIn("ann");
        return fmt::format(
            "POST /api/GetTitleData HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
            "Content-Length: 2\r\n\r\n{{}}",
            ann.ticket);
    }
    /// The status of the answer, of which it reads only the first line.
    static int StatusOf(tcp::socket& socket) {
        char line[13] = {};
        boost::system::error_code error;
        boost::asio::read(socket, boost::asio::buffer(line, 12), error);
        return error ? 0 : std::atoi(line + 9);
    }
    tcp::endpoint Endpoint() const {
        const auto port = std::stoi(ann.url.substr(ann.url.rfind(':') + 1));
        return {boost::asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)};
    }
};

// So that a flood of board reads from any number of addresses leaves the transactions free.
TEST_F(ServerLimits, AStepThatChangesNothingIsAnsweredWhileATransactionRuns) {
    server::ServerOptions own = options;
    own.dataFolder = folder / "own data";
    const server::Content content = server::LoadContent(options.contentFolder);
    server::Dispatcher dispatcher(own, content);
    std::promise<void> held, release;
    const auto ignore = [](const server::HttpResponse&) {};
    dispatcher.Submit(
        {.peer = "203.0.113.1"},
        [&, released = release.get_future().share()](server::Call&) {
            held.set_value();
            released.wait();
            return server::Reply::Done();
        },
        ignore);
    held.get_future().wait();
    std::promise<int> read;
    dispatcher.SubmitRead(
        {.peer = "203.0.113.2"}, [](server::Call&) { return server::Reply::Done(); },
        [&](const server::HttpResponse& response) { read.set_value(response.status); });
    auto answer = read.get_future();
    const bool isAnswered = answer.wait_for(10s) == std::future_status::ready;
    release.set_value();
    ASSERT_TRUE(isAnswered);
    EXPECT_EQ(answer.get(), 200);
}

/// A dispatcher of its own, whose steps the test makes, each from a peer.
class OwnDispatcher {
public:
    explicit OwnDispatcher(const server::ServerOptions& options)
        : content_(server::LoadContent(options.contentFolder)), dispatcher_(options, content_) {}

    void Submit(const std::string& peer, server::Step step, bool showsTicket = false) {
        dispatcher_.Submit(
            {.peer = peer}, std::move(step), [](const server::HttpResponse&) {}, showsTicket);
    }

    /// Returns once what the steps before have handed on has been offered.
    void Settle() {
        std::promise<void> answered;
        dispatcher_.Submit(
            {.peer = "192.0.2.1"}, [](server::Call&) { return server::Reply::Done(); },
            [&](const server::HttpResponse&) { answered.set_value(); });
        answered.get_future().wait();
    }

    /// Returns once `step` has run from `peer`, so that what it hands on is offered before
    /// the next.
    void Run(const std::string& peer, const server::Step& step) {
        std::promise<void> ran;
        Submit(peer, [&](server::Call& call) {
            server::Reply reply = step(call);
            ran.set_value();
            return reply;
        });
        ran.get_future().wait();
    }

    /// Steps from the peers of `block` in which players prove who they are.
    void Prove(const std::string& block, int players, server::Call::Proof proof) {
        for (int i = 1; i <= players; ++i) {
            Run(fmt::format("{}.9.{}", block, i), [=](server::Call& call) {
                call.player = fmt::format("player{}", i);
                call.proof = proof;
                return server::Reply::Done();
            });
        }
    }

private:
    server::Content content_;
    server::Dispatcher dispatcher_;
};

/// Where the last job of `block` came among `done`, and where the third of the others'.
std::pair<std::ptrdiff_t, std::ptrdiff_t> LastOfAndThirdRoundOfOthers(
    const std::vector<std::string>& done, const std::string& block) {
    const auto isOfBlock = [&](const std::string& peer) { return peer.starts_with(block); };
    const auto last = std::find_if(done.rbegin(), done.rend(), isOfBlock);
    const auto third =
        std::ranges::find_if(done, [](const std::string& peer) { return peer.ends_with(".0.3"); });
    return {done.rend() - last - 1, third - done.begin()};
}

// A provider's block where three players gave their right passwords of late takes four hashes in
// each round of the blocks of a flood, which have proved nothing.
TEST_F(ServerLimits, ABlockWherePlayersGaveTheirRightPasswordsTakesMoreHashesInEachRound) {
    server::ServerOptions own = options;
    own.dataFolder = folder / "own data";
    OwnDispatcher dispatcher(own);
    dispatcher.Prove("203.0", 3, server::Call::Proof::Password);
    std::mutex mutex;
    std::vector<std::string> hashed;
    std::promise<void> release;
    const auto released = release.get_future().share();
    std::counting_semaphore<> holding(0);
    const auto hash = [&](const std::string& peer, bool holds) {
        dispatcher.Run(peer, [&, peer, holds](server::Call&) {
            return server::Reply::Later(server::Reply::Slow::Hashing, [&, peer, holds] {
                if (holds) {
                    holding.release();
                    released.wait();
                } else {
                    const std::lock_guard lock(mutex);
                    hashed.push_back(peer);
                }
                return server::Step([](server::Call&) { return server::Reply::Done(); });
            });
        });
    };
    // All its threads busy, so that all the others wait.
    for (int i = 1; i <= server::Dispatcher::HashingThreads(); ++i) {
        hash(fmt::format("198.51.100.{}", i), true);
        holding.acquire();
    }
    for (int round = 1; round <= 3; ++round) {
        for (const char* block : {"10.1", "10.2"})
            hash(fmt::format("{}.0.{}", block, round), false);
    }
    for (int i = 1; i <= 3; ++i) hash(fmt::format("203.0.0.{}", i + 3), false);
    dispatcher.Settle();
    release.set_value();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < deadline) {
        {
            const std::lock_guard lock(mutex);
            if (hashed.size() == 9) break;
        }
        std::this_thread::sleep_for(10ms);
    }
    const std::lock_guard lock(mutex);
    ASSERT_EQ(hashed.size(), 9U);
    const auto [last, thirdRound] = LastOfAndThirdRoundOfOthers(hashed, "203.0.");
    EXPECT_LT(last, thirdRound) << fmt::format("{}", fmt::join(hashed, " "));
}

// One account whose right password came of late, its logins from several addresses, holds up
// another proven name's login on the thread kept for them by one hash, not by all of its own.
TEST_F(ServerLimits, TheHashesOfProvenNamesTakeTurnsByName) {
    server::ServerOptions own = options;
    own.dataFolder = folder / "own data";
    OwnDispatcher dispatcher(own);
    // Written on the one thread, and read once all have run.
    std::vector<std::string> hashed;
    std::counting_semaphore<> holding(0), ran(0);
    std::promise<void> release;
    const auto released = release.get_future().share();
    const auto hash = [&](const std::string& name, const std::string& peer) {
        dispatcher.Run(peer, [&, name, peer](server::Call&) {
            return server::Reply::Later(
                       server::Reply::Slow::Hashing,
                       [&, name, peer] {
                           if (name.starts_with("holder")) {
                               holding.release();
                               released.wait();
                           } else {
                               hashed.push_back(name + " " + peer);
                               ran.release();
                           }
                           return server::Step([](server::Call&) { return server::Reply::Done(); });
                       })
                .OfAProvenName(name);
        });
    };
    for (int i = 1; i <= server::Dispatcher::kGoodHashingThreads; ++i) {
        hash(fmt::format("holder{}", i), fmt::format("198.51.100.{}", i));
        holding.acquire();
    }
    for (int i = 1; i <= 2; ++i) hash("mallory", fmt::format("10.{}.0.1", i));
    hash("ann", "203.0.113.1");
    dispatcher.Settle();
    release.set_value();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ran.try_acquire_for(30s));
    EXPECT_EQ(hashed, (std::vector<std::string>{"mallory 10.1.0.1", "ann 203.0.113.1",
                                                "mallory 10.2.0.1"}));
}

// A flood's hashes, however many wait, neither take the threads of proven names nor run beside them
// at their priority: two players who log in at once each have a hash of their own.
TEST_F(ServerLimits, AFloodsHashesLeaveTheHashesOfProvenNamesTheirThreadsAndGoLast) {
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, int> niceness;
    int provenRunning = 0;
    bool released = false;
    server::ServerOptions own = options;
    own.dataFolder = folder / "own data";
    // After the above, which its threads use until it is gone.
    OwnDispatcher dispatcher(own);
    const auto hash = [&](const std::string& name, const std::string& peer) {
        dispatcher.Run(peer, [&, name](server::Call&) {
            server::Reply reply = server::Reply::Later(server::Reply::Slow::Hashing, [&, name] {
                std::unique_lock lock(mutex);
                niceness[name] = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
                provenRunning += name.starts_with("player");
                changed.notify_all();
                // Each holds its thread until the test has seen what it looks for.
                changed.wait_for(lock, 30s, [&] { return released; });
                return server::Step([](server::Call&) { return server::Reply::Done(); });
            });
            return name.starts_with("player") ? reply.OfAProvenName(name) : reply;
        });
    };
    const auto flooding = static_cast<std::size_t>(server::Dispatcher::HashingThreads());
    for (std::size_t i = 1; i <= flooding + 8; ++i)
        hash(fmt::format("flood{}", i), fmt::format("10.{}.0.1", i));
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, 30s, [&] { return niceness.size() == flooding; }));
    }
    hash("player1", "203.0.113.1");
    hash("player2", "198.51.100.1");
    std::unique_lock lock(mutex);
    const bool bothRan = changed.wait_for(lock, 30s, [&] { return provenRunning == 2; });
    released = true;
    changed.notify_all();
    ASSERT_TRUE(bothRan) << "while the flood holds all of its threads";
    const int ours = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    EXPECT_EQ(niceness["player1"], ours);
    EXPECT_EQ(niceness["player2"], ours);
    EXPECT_EQ(niceness["flood1"], 19) << "the least priority";
}

// The same for requests: a block whose requests carried the valid tickets of three players of late
// has four times the share of the thread of each block of a flood, for its requests that show a
// ticket; its others, as logins, take their turns as a stranger's.
TEST_F(ServerLimits, ABlockWhoseRequestsCarriedThePlayersTicketsTakesMoreTurnsWithTickets) {
    for (const bool showsTicket : {true, false}) {
        server::ServerOptions own = options;
        own.dataFolder = folder / fmt::format("own data {}", showsTicket);
        OwnDispatcher dispatcher(own);
        dispatcher.Prove("203.0", 3, server::Call::Proof::Ticket);
        std::promise<void> held, release;
        dispatcher.Submit("198.51.100.1",
                          [&, released = release.get_future().share()](server::Call&) {
                              held.set_value();
                              released.wait();
                              return server::Reply::Done();
                          });
        held.get_future().wait();
        // Written on the transactions' thread, and read once all have run.
        std::vector<std::string> done;
        std::counting_semaphore<> ran(0);
        const auto step = [&](const std::string& peer) {
            return [&, peer](server::Call&) {
                done.push_back(peer);
                ran.release();
                return server::Reply::Done();
            };
        };
        for (int round = 1; round <= 3; ++round) {
            for (const char* block : {"10.1", "10.2"}) {
                const std::string peer = fmt::format("{}.0.{}", block, round);
                dispatcher.Submit(peer, step(peer), true);
            }
        }
        for (int i = 1; i <= 3; ++i) {
            const std::string peer = fmt::format("203.0.0.{}", i + 3);
            dispatcher.Submit(peer, step(peer), showsTicket);
        }
        release.set_value();
        for (int i = 0; i < 9; ++i) ASSERT_TRUE(ran.try_acquire_for(30s));
        const auto [last, thirdRound] = LastOfAndThirdRoundOfOthers(done, "203.0.");
        EXPECT_EQ(last < thirdRound, showsTicket) << fmt::format("{}", fmt::join(done, " "));
    }
}

/// Password logins straight at the handler, with the clock in the test's hands: Ann's password is
/// "secret".
class LoginsAtTheHandler {
public:
    LoginsAtTheHandler(const server::ServerOptions& options, const std::filesystem::path& folder)
        : options_(options),
          content_(server::LoadContent(options.contentFolder)),
          storage_(folder) {
        storage_.Durably([&] {
            storage_.AddPlayer("A1", options.clock());
            storage_.SetCredentials(
                {"A1", "Ann", "ann@example.org", server::HashPassword("secret")});
        });
    }

    server::Reply Login(const std::string& peer, const char* password, UtcTime at,
                        const char* username = "ann") {
        const Json arguments{{"Username", username}, {"Password", password}};
        const server::HttpRequest http{.peer = peer};
        server::Call call{options_, content_, storage_, throttle_, http, at, ""};
        return server::handle::LoginWithPassword(call, server::Arguments(arguments));
    }
    /// The lane that a login from `peer` asks for.
    std::string LaneFrom(const std::string& peer, UtcTime at) {
        return Login(peer, "x", at).provenName;
    }
    /// Logs in, the hashes of all at once, and lets their answers count; whether each got in.
    std::vector<bool> Try(const std::vector<std::string>& peers, const char* password, UtcTime at,
                          const char* username = "ann") {
        std::vector<std::future<server::Step>> hashes;
        for (const std::string& peer : peers) {
            hashes.push_back(
                std::async(std::launch::async, Login(peer, password, at, username).work));
        }
        std::vector<bool> gotIn;
        for (std::size_t i = 0; i < peers.size(); ++i) {
            const server::HttpRequest http{.peer = peers[i]};
            server::Call call{options_, content_, storage_, throttle_, http, at, ""};
            const server::Step next = hashes[i].get();
            try {
                storage_.Durably([&] { next(call); });
                gotIn.push_back(true);
            } catch (const server::Refusal&) {
                gotIn.push_back(false);
            }
        }
        return gotIn;
    }

    /// Ann logs in by other means than her password.
    void StartSession(UtcTime at) {
        storage_.Durably([&] {
            storage_.AddToken("A1", server::TokenKind::Session, "a ticket's hash", at + 24h);
        });
    }
    /// The server starts again: it has forgotten all that it counted.
    void Restart() { throttle_ = server::Throttle(); }

private:
    const server::ServerOptions& options_;
    const server::Content content_;
    server::Storage storage_;
    server::Throttle throttle_;
};

/// So many addresses, `first` up of the block.
std::vector<std::string> Addresses(const char* block, int count, int first = 1) {
    std::vector<std::string> peers;
    for (int i = first; i < first + count; ++i) peers.push_back(fmt::format("{}.0.{}", block, i));
    return peers;
}

// The lane at the hashes that a password login asks for: its own at the address where the name's
// right password came, the name's from elsewhere while the name is not under attack, and none from
// an address that has failed, nor from its block for that name.
TEST_F(ServerLimits, APasswordLoginSkipsTheFloodWhereItsNameHasGivenItsRightPassword) {
    LoginsAtTheHandler logins(options, folder / "own data");
    const UtcTime now = options.clock();
    const auto laneFrom = [&](const std::string& peer) { return logins.LaneFrom(peer, now); };

    EXPECT_EQ(laneFrom("203.0.113.1"), "") << "before any right password";
    logins.Try({"203.0.113.1"}, "secret", now);
    EXPECT_EQ(laneFrom("203.0.113.1"), "ann from 203.0.113.1");
    EXPECT_EQ(laneFrom("198.51.100.1"), "ann") << "a new address of the player";

    logins.Try({"198.51.100.2"}, "wrong", now);
    EXPECT_EQ(laneFrom("198.51.100.2"), "") << "where it failed";
    EXPECT_EQ(laneFrom("198.51.100.3"), "") << "a new address of the block where it failed";
    EXPECT_EQ(laneFrom("192.0.2.1"), "ann") << "a new address of another block";
    // Twenty failures for the name from elsewhere: it is under attack.
    logins.Try(Addresses("10.0", 19), "wrong", now);
    EXPECT_EQ(laneFrom("198.51.100.1"), "") << "the name is under attack";
    EXPECT_EQ(laneFrom("203.0.113.1"), "ann from 203.0.113.1") << "where its password came";
}

// What a stranger can do to those lanes: a wrong password for another name from the player's own
// (shared) address takes nothing, the name under attack keeps its lane in each block that the
// attack has not come from, and each right password counts for a day from then.
TEST_F(ServerLimits, AStrangerCannotTakeTheLaneOfAPasswordLoginByAnotherNameOrFromAnotherBlock) {
    LoginsAtTheHandler logins(options, folder / "own data");
    const UtcTime start = options.clock();
    ASSERT_EQ(logins.Try({"203.0.113.1"}, "secret", start), std::vector{true});
    logins.Try({"203.0.113.1", "203.0.113.2"}, "wrong", start, "bob");
    logins.Try({"198.51.100.3"}, "wrong", start);
    logins.Try(Addresses("10.0", 19), "wrong", start);

    struct Case {
        const char* peer;
        const char* lane;
        const char* why;
    };
    for (const auto& c : {
             Case{"203.0.113.1", "ann from 203.0.113.1", "another name failed from there"},
             {"203.0.200.7", "ann in 203.0.0.0/16", "under attack, from the block of its password"},
             {"192.0.2.5", "ann in 192.0.0.0/16", "under attack, from another block"},
             {"198.51.100.1", "", "under attack, from a block where it failed"},
             {"10.0.9.9", "", "under attack, from the attack's block"},
             {"203.0.113.2", "", "another name failed from this new address"},
         }) {
        EXPECT_EQ(logins.LaneFrom(c.peer, start + 1min), c.lane) << c.why;
    }

    ASSERT_EQ(logins.Try({"203.0.113.1"}, "secret", start + 23h), std::vector{true});
    for (const auto& c : {Case{"203.0.113.1", "ann from 203.0.113.1", "a day after the latest"},
                          {"198.51.100.1", "ann", "no longer under attack"}}) {
        EXPECT_EQ(logins.LaneFrom(c.peer, start + 25h), c.lane) << c.why;
    }
    EXPECT_EQ(logins.LaneFrom("203.0.113.1", start + 47h + 1min), "ann")
        << "a day after, only the name's";
}

// Once the server has started again and forgotten its counts, a name keeps its lane from new
// addresses for months after its right password, and for a day after a login of any kind.
TEST_F(ServerLimits, APasswordLoginKeepsItsLaneOverARestartForMonthsAfterItsRightPassword) {
    LoginsAtTheHandler logins(options, folder / "own data");
    const UtcTime start = options.clock();
    const std::string newAddress = "198.51.100.1";
    EXPECT_EQ(logins.LaneFrom(newAddress, start), "") << "no login yet";
    logins.StartSession(start);
    logins.Restart();
    EXPECT_EQ(logins.LaneFrom(newAddress, start + 1h), "ann") << "a session";
    EXPECT_EQ(logins.LaneFrom(newAddress, start + 24h + 1min), "") << "its session is over";

    const UtcTime passwordAt = start + 48h;
    ASSERT_EQ(logins.Try({"203.0.113.1"}, "secret", passwordAt), std::vector{true});
    logins.Restart();
    struct Case {
        std::chrono::hours after;
        const char* lane;
    };
    for (const auto c : {Case{1h, "ann"}, {25h, "ann"}, {89 * 24h, "ann"}, {91 * 24h, ""}}) {
        EXPECT_EQ(logins.LaneFrom(newAddress, passwordAt + c.after), c.lane)
            << c.after.count() << " h after the right password";
    }
    const UtcTime attackAt = passwordAt + 10 * 24h;
    logins.Try(Addresses("10.0", 20), "wrong", attackAt);
    EXPECT_EQ(logins.LaneFrom(newAddress, attackAt), "ann in 198.51.0.0/16") << "under attack";
    EXPECT_EQ(logins.LaneFrom("10.0.9.9", attackAt), "") << "from the attack's block";
}

TEST_F(ServerLimits, FailuresFromElsewhereDoNotLockAPlayerOut) {
    RegisterAnn();
    auto stranger = From("127.0.0.2");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ErrorOf(TryPassword(stranger, "guess")), E::kWrongCredentials);
    EXPECT_EQ(ErrorOf(TryPassword(stranger, "first secret")), E::kTooManyAttempts);
    EXPECT_EQ(TryPassword(ann, "first secret")["BackendId"], ann.playerId);

    // Once it fails from many addresses, each that failed has no try left, one that did not has.
    std::vector<WireClient> others;
    for (int i = 0; i < 4; ++i) others.push_back(From(fmt::format("127.0.1.{}", i)));
    for (WireClient& other : others) {
        for (int j = 0; j < 4; ++j) TryPassword(other, "guess");
    }
    for (WireClient& other : others) {
        EXPECT_EQ(ErrorOf(TryPassword(other, "first secret")), E::kTooManyAttempts);
    }
    EXPECT_EQ(TryPassword(ann, "first secret")["BackendId"], ann.playerId);
    // Where her right password came, a typo while the name is under attack costs her no more
    // than at any other time.
    EXPECT_EQ(ErrorOf(TryPassword(ann, "first secreT")), E::kWrongCredentials);
    EXPECT_EQ(TryPassword(ann, "first secret")["BackendId"], ann.playerId);
    auto fresh = From("127.0.2.1");
    EXPECT_EQ(ErrorOf(TryPassword(fresh, "guess")), E::kWrongCredentials);
    EXPECT_EQ(ErrorOf(TryPassword(fresh, "first secret")), E::kTooManyAttempts);
}

TEST_F(ServerLimits, AFloodOfPasswordsFromOneAddressLeavesTheHashingToOthers) {
    RegisterAnn();
    std::vector<std::future<Json>> flood;
    for (int i = 0; i < 24; ++i) {
        flood.push_back(std::async(std::launch::async, [&] {
            auto flooder = From("127.0.0.3");
            return flooder.Ask("LoginWithPassword", {{"Username", "bob"}, {"Password", "guess"}});
        }));
    }
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(TryPassword(ann, "first secret")["BackendId"], ann.playerId);
    int busy = 0;
    for (auto& answer : flood) busy += ErrorOf(answer.get()) == E::kUnavailable;
    EXPECT_GT(busy, 0);
    // Those refused as busy counted nothing, so the flooder may try again.
    auto flooder = From("127.0.0.3");
    EXPECT_EQ(ErrorOf(flooder.Ask("LoginWithPassword", {{"Username", "bob"}, {"Password", "x"}})),
              E::kWrongCredentials);
}

TEST_F(ServerLimits, AFloodFromManyAddressesNeitherRefusesNorHoldsUpAnotherAddressesLogin) {
    RegisterAnn();
    std::atomic<bool> stop = false;
    std::atomic<int> busy = 0, hashed = 0, flooders = 0;
    std::vector<std::future<void>> flood;
    // Many addresses, each guessing at names of its own, so that nothing stops it for a while.
    constexpr int kFlooders = 24;
    for (int i = 1; i <= kFlooders; ++i) {
        flood.push_back(std::async(std::launch::async, [&, i] {
            auto flooder = From(fmt::format("127.0.3.{}", i));
            for (int n = 0; !stop; ++n) {
                const auto error = ErrorOf(flooder.Ask(
                    "LoginWithPassword",
                    {{"Username", fmt::format("guess{}x{}", i, n)}, {"Password", "guess"}}));
                busy += error == E::kUnavailable;
                hashed += error == E::kWrongCredentials;
                if (n == 0) ++flooders;
            }
        }));
    }
    // Until each has had its hash: a newcomer waits its turn behind those that came before.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (flooders < kFlooders && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const auto logsInPromptly = [](WireClient& who, const std::string& player) {
        const auto start = std::chrono::steady_clock::now();
        const Json answer = TryPassword(who, "first secret");
        const auto took = std::chrono::steady_clock::now() - start;
        return answer.value("BackendId", "") == player && took < 2s;
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(logsInPromptly(ann, ann.playerId)) << "where the right password came from";
        auto fresh = From(fmt::format("127.0.4.{}", i + 1));
        EXPECT_TRUE(logsInPromptly(fresh, ann.playerId)) << "a fresh address " << i;
    }
    stop = true;
    for (auto& flooder : flood) flooder.get();
    EXPECT_GT(hashed, 0) << "the flood kept the hashing busy";
    EXPECT_EQ(busy, 0) << "all its hashes could wait";
}

TEST_F(ServerLimits, LoopbackIsLimitedLikeAnyAddressUnlessAProxyNamesTheClient) {
    const auto newAccounts = [&](WireClient& client, const std::string& prefix) {
        int made = 0;
        for (int i = 0; i < 61; ++i)
            made += client.LogIn(fmt::format("{}{}", prefix, i)).contains("BackendId");
        return made;
    };
    auto direct = From("127.0.0.4");
    direct.forwardedFor = "203.0.113.7";
    EXPECT_EQ(newAccounts(direct, "direct"), 60) << "a header is believed from no one else";

    options.listen.trustedProxy = "127.0.0.1";
    Restart();
    WireClient proxied(ann.url);
    proxied.forwardedFor = "203.0.113.7";
    EXPECT_EQ(newAccounts(proxied, "first"), 60);
    proxied.forwardedFor = "203.0.113.7, 203.0.113.8";
    EXPECT_EQ(newAccounts(proxied, "second"), 60);
    // A client that sends a line of its own before the one the proxy appends has no say.
    proxied.forwardedFor = "203.0.113.5\n203.0.113.7";
    EXPECT_EQ(newAccounts(proxied, "third"), 0);
}

TEST_F(ServerLimits, SearchesForFriendsByMailCountByAddressAsWellAsByPlayer) {
    const auto search = [](WireClient& who, int i) {
        return ErrorOf(who.Ask("AddFriend", {{"FriendEmail", fmt::format("x{}@example.org", i)}}));
    };
    auto first = From("127.0.0.7"), second = From("127.0.0.7"), elsewhere = From("127.0.0.8");
    int device = 0;
    for (WireClient* who : {&first, &second, &elsewhere})
        who->LogIn(fmt::format("seeker{}", ++device));
    for (int i = 0; i < 20; ++i) ASSERT_EQ(search(first, i), E::kAccountNotFound) << i;
    EXPECT_EQ(search(second, 20), E::kTooManyAttempts) << "a new player from the same address";
    EXPECT_EQ(search(elsewhere, 21), E::kAccountNotFound);
}

TEST_F(ServerLimits, OneAddressHasAtMost128Connections) {
    boost::asio::io_context context;
    const auto connectFrom = [&](const char* address) {
        tcp::socket socket(context);
        socket.open(tcp::v4());
        socket.bind({boost::asio::ip::make_address(address), 0});
        socket.connect(Endpoint());
        return socket;
    };
    const auto isServed = [&](tcp::socket& socket) {
        boost::asio::write(socket, boost::asio::buffer(std::string_view(
                                       "GET /files/patch.json HTTP/1.1\r\nHost: x\r\n\r\n")));
        char byte = 0;
        boost::system::error_code error;
        boost::asio::read(socket, boost::asio::buffer(&byte, 1), error);
        return !error;
    };
    std::vector<tcp::socket> held;
    for (int i = 0; i < 128; ++i) held.push_back(connectFrom("127.0.0.5"));
    EXPECT_TRUE(isServed(held.back()));
    auto past = connectFrom("127.0.0.5");
    EXPECT_FALSE(isServed(past));
    auto other = connectFrom("127.0.0.6");
    EXPECT_TRUE(isServed(other));
}

long ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

TEST_F(ServerLimits, ConnectionsThatDoNotReadAHostedPictureHoldNoCopiesOfIt) {
    // More than the system's buffers take, so that each answer waits.
    WriteContent("textures/hosted/big.png", std::string(5 << 20, 'p'));
    boost::asio::io_context context;
    const std::string ask = "GET /files/pictures/big.png HTTP/1.1\r\nHost: x\r\n\r\n";
    std::vector<tcp::socket> readers;
    const long before = ResidentMegabytes();
    for (int i = 0; i < 30; ++i) {
        readers.push_back(SlowReader(context, "127.0.0.7"));
        // Spelled in many ways, it is still one file.
        std::string spelled = ask;
        for (int dots = 0; dots < i; ++dots) spelled.insert(20, "./");
        boost::asio::write(readers.back(), boost::asio::buffer(spelled));
        ASSERT_EQ(StatusOf(readers.back()), 200) << i;
    }
    // A copy each would be 150 MB.
    EXPECT_LT(ResidentMegabytes() - before, 40);
}

TEST_F(ServerLimits, LargeAnswersThatWaitUnreadAreBoundedByAddress) {
    const std::string ask = AskForLargeTitleData(6 << 20);
    boost::asio::io_context context;
    std::vector<tcp::socket> readers;
    std::map<int, int> statuses;
    for (int i = 0; i < 5; ++i) {
        readers.push_back(SlowReader(context, "127.0.0.8"));
        boost::asio::write(readers.back(), boost::asio::buffer(ask));
        ++statuses[StatusOf(readers.back())];
    }
    EXPECT_EQ(statuses[200], 1) << "one waits unread, larger than an address's budget";
    EXPECT_EQ(statuses[503], 4);

    WireClient other = From("127.0.0.9");
    other.ticket = ann.ticket;
    EXPECT_TRUE(other.Ask("GetTitleData")["Data"].contains("Big")) << "another address";
    readers.clear();
    WireClient same = From("127.0.0.8");
    same.ticket = ann.ticket;
    for (int i = 0;; ++i) {
        const Json answer = same.Ask("GetTitleData");
        if (answer.contains("Data")) break;
        ASSERT_LT(i, 50) << "the address's budget comes back";
        std::this_thread::sleep_for(20ms);
    }
}

// The players of a room publish what the server sends a joiner at once, some 780 KB of properties:
// a joiner that reads nothing holds them unsent, in the budget of large answers.
// Once that is all taken, those who have taken nothing for longest are cut to make room, so that
// strangers who stall cannot hold it against players who read.
TEST_F(ServerLimits, FramesThatWaitUnreadCountInTheBudgetOfLargeAnswers) {
    // Past an address's 4 MiB, and ten of them just within the 64 MiB of all.
    const std::string ask = AskForLargeTitleData(6'650'000);
    const Json hall{{"op", "JoinOrCreate"}, {"Room", "Hall"}, {"MaxPlayers", 0}};
    std::vector<std::unique_ptr<SocketClient>> hosts;
    // Each a player of its own, since a player holds one realtime connection.
    for (int i = 0; i < 16; ++i) {
        const WireClient player = LoggedIn(fmt::format("hall-host-{}", i));
        auto& host = hosts.emplace_back(std::make_unique<SocketClient>(ann.url, "/realtime"));
        host->Send({{"op", "Hello"}, {"Ticket", player.ticket}, {"Version", "1.0"}});
        // As much as a player may publish.
        host->Send({{"op", "SetPlayer"},
                    {"Name", "Host"},
                    {"Properties", {{"Picture", std::string(49'000, 'x')}}}});
        host->Send(hall);
    }
    std::this_thread::sleep_for(500ms);
    int joins = 0;
    const auto joinsFrom = [&](const std::string& address) {
        const WireClient player = LoggedIn(fmt::format("hall-joiner-{}", joins++));
        auto joiner = std::make_unique<SocketClient>(
            ann.url, "/realtime",
            SocketClient::Options{.stalls = true, .narrow = true, .sourceAddress = address});
        joiner->Send({{"op", "Hello"}, {"Ticket", player.ticket}, {"Version", "1.0"}});
        joiner->Send(hall);
        std::this_thread::sleep_for(300ms);
        joiner->Resume();
        return !joiner->Ends(1s);
    };
    struct Case {
        const char* name;
        std::vector<const char*> readers;
        bool isJoinerKept;
    };
    const Case cases[] = {
        {"the address's", {"127.0.4.2"}, false},
        {"all",
         {"127.0.5.2", "127.0.5.3", "127.0.5.4", "127.0.5.5", "127.0.5.6", "127.0.5.7", "127.0.5.8",
          "127.0.5.9", "127.0.5.10", "127.0.5.11"},
         true},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(joinsFrom("127.0.4.2")) << c.name << ": the budget has room";
        boost::asio::io_context context;
        std::vector<tcp::socket> readers;
        for (const char* address : c.readers) {
            readers.push_back(SlowReader(context, address));
            boost::asio::write(readers.back(), boost::asio::buffer(ask));
            ASSERT_EQ(StatusOf(readers.back()), 200) << c.name;
        }
        EXPECT_EQ(joinsFrom("127.0.4.2"), c.isJoinerKept) << c.name << ": the budget is taken";
    }
}

TEST_F(ServerLimits, StrangersWhoStallCannotHoldTheBudgetOfLargeAnswersAgainstOthers) {
    // Ten of them just within the 64 MiB of all.
    constexpr std::size_t kBig = 6'650'000;
    const std::string ask = AskForLargeTitleData(kBig);
    boost::asio::io_context context;
    std::vector<tcp::socket> strangers;
    for (int i = 0; i < 10; ++i) {
        strangers.push_back(SlowReader(context, fmt::format("127.0.6.{}", i + 1).c_str()));
        boost::asio::write(strangers.back(), boost::asio::buffer(ask));
        ASSERT_EQ(StatusOf(strangers.back()), 200) << i;
        std::this_thread::sleep_for(20ms);
    }
    WireClient player = From("127.0.7.1");
    player.ticket = ann.ticket;
    const Json answer = player.Ask("GetTitleData");
    EXPECT_TRUE(answer.contains("Data")) << "an address that holds nothing: " << answer.dump();
    // Whether the server ends the connection before its answer is all read.
    const auto isCut = [&](tcp::socket& reader) {
        std::vector<char> bytes(1 << 16);
        std::size_t read = 0;
        boost::system::error_code error;
        while (!error && read < kBig) read += reader.read_some(boost::asio::buffer(bytes), error);
        return static_cast<bool>(error);
    };
    EXPECT_TRUE(isCut(strangers[0])) << "the one that has taken nothing for longest";
    EXPECT_FALSE(isCut(strangers[1]));
}

TEST_F(ServerLimits, ARequestThatTricklesInIsCut) {
    options.listen.requestTime = 500ms;
    Restart();
    boost::asio::io_context context;
    tcp::socket socket(context);
    socket.connect(Endpoint());
    const std::string request =
        "POST /api/GetTitleData HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}";
    const auto start = std::chrono::steady_clock::now();
    boost::system::error_code error;
    for (const char byte : request) {
        boost::asio::write(socket, boost::asio::buffer(&byte, 1), error);
        if (error) break;
        std::this_thread::sleep_for(100ms);
    }
    char answer[64];
    if (!error) boost::asio::read(socket, boost::asio::buffer(answer), error);
    EXPECT_TRUE(error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace
}  // namespace dravelin
