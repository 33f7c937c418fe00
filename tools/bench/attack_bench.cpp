#include <algorithm>
#include <atomic>
#include <cassert>
#include <list>
#include <mutex>
#include <thread>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <fmt/core.h>

#include "bench.h"
#include "platform/formats/json.h"
#include "protocol/message_pack.h"
#include "protocol/requests.h"
#include "server/core/arguments.h"
#include "server/storage/storage.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

constexpr const char* kBoard = "TournamentDaily";
constexpr const char* kHonestName = "honest";
constexpr const char* kHonestPassword = "the right one";
constexpr auto kHonestPause = 100ms;
constexpr auto kPasswordPause = 500ms;
constexpr auto kTrickleStep = 1s;
constexpr auto kReconnectPause = 50ms;
constexpr std::size_t kLargeBodyBytes = 200 << 10;
constexpr int kBoardPlayers = 100'000;
/// The largest hosted picture, and a receive buffer so small that the answer waits unsent.
constexpr const char* kLargePicture = "/files/pictures/newsfeed/world_cup_landscape.png";
constexpr int kSlowReceiveBytes = 2048;
/// Below the bodies that are read on a thread of their own.
constexpr std::size_t kWideBodyBytes = 16 << 10;

/// The n-th loopback address of a group, each group a /16 of 127.0.0.0/8 of its own, so that
/// attackers and honest players are different machines to the server.
std::string LoopbackAddress(int group, int n) {
    return fmt::format("127.{}.{}.{}", group, 1 + n / 250, 1 + n % 250);
}

std::string Post(std::string_view name, const std::string& body, const std::string& ticket = "") {
    const std::string authorization =
        ticket.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", ticket);
    return fmt::format(
        "POST {}{} HTTP/1.1\r\nHost: bench\r\n{}Content-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        request::kPath, name, authorization, body.size(), body);
}

/// A body that the server must read whole: long, and with many values.
std::string LargeBody() {
    Json pad = Json::array();
    const std::string piece(100, 'x');
    while (pad.size() * (piece.size() + 3) < kLargeBodyBytes) pad.push_back(piece);
    return Json{{"AndroidDeviceId", "attack"}, {"Pad", pad}}.dump();
}

/// `count` members named by number, each 0, or as many of them as fit into `bytes` as JSON.
Json Members(std::size_t count, std::size_t bytes = -1) {
    Json members = Json::object();
    std::size_t written = 2;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string key = std::to_string(i);
        written += key.size() + std::string_view(R"("":0,)").size();
        if (written > bytes) break;
        members[key] = 0;
    }
    return members;
}

/// Two bodies that the network threads read before any turn, each of all but 16 KiB, the most
/// that they read: one of as many members as fit, each compared with all before it as the object
/// is built, and one as wide as the bounds of a request allow, padded with a text.
std::vector<std::string> WideBodies() {
    Json widest = Members(server::kRequestBounds.maxMembers - 1);
    widest["Pad"] = "";
    widest["Pad"] = std::string(kWideBodyBytes - widest.dump().size(), 'x');
    return {Members(kWideBodyBytes, kWideBodyBytes).dump(), widest.dump()};
}

/// A binary WebSocket frame of less than 64 KiB whole, masked by a key of zeros, as a client must
/// mask.
std::string SocketFrame(const Json& message) {
    std::string payload;
    Json::to_msgpack(message, payload);
    assert(payload.size() < 1 << 16);
    std::string frame = "\x82";
    if (payload.size() < 126) {
        frame += static_cast<char>(0x80 | payload.size());
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(payload.size() >> 8);
        frame += static_cast<char>(payload.size() & 0xff);
    }
    return frame + std::string(4, '\0') + payload;
}

/// Three first frames with no ticket, read before the ticket is looked at: one of seven maps of as
/// many members as a map of the server's frames may have, one map as wide as the bounds of a
/// client's frame allow, and one of as many plain values as a later frame may hold.
std::vector<std::string> WideFrames() {
    const MessagePackBounds bounds;
    Json widest = Members(bounds.maxMapMembers - 2);
    widest["op"] = "Hello";
    widest["Ticket"] = "";
    const Json map = Members(512);
    // Within the bound by one: the map, its three keys, its two texts and the array count too.
    const std::vector<int> values(bounds.maxValues - 8, 0);
    return {SocketFrame({{"op", "Hello"}, {"Ticket", ""}, {"Pad", std::vector<Json>(7, map)}}),
            SocketFrame(widest), SocketFrame({{"op", "Hello"}, {"Ticket", ""}, {"Pad", values}})};
}

constexpr const char* kSocketUpgrade =
    "GET /realtime HTTP/1.1\r\nHost: bench\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
    "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";

/// The requests of one kind of flood, one after another on each connection.
struct FloodKind {
    std::string name;
    /// The request to send, given the connection's number and its count so far.
    std::function<std::string(int connection, long count, const std::string& ticket)> request;
    /// Whether a connection first logs in as a player of its own.
    bool logsIn = false;
    /// Sends its request a byte a second and never finishes it.
    bool trickles = false;
    /// Reads the answer a byte a second.
    bool readsSlowly = false;
    /// Sent by every other connection instead, in turns, as the first frame of a WebSocket to
    /// /realtime, which it leaves once the server answers.
    std::vector<std::string> firstFrames;
};

/// Many connections from many addresses, each asking as fast as it is answered.
class Flood {
public:
    Flood(FloodKind kind, tcp::endpoint server, int connections, int addresses)
        : kind_(std::move(kind)), server_(std::move(server)) {
        for (int i = 0; i < connections; ++i) {
            connections_.emplace_back(*this, i, LoopbackAddress(2, i % addresses));
        }
    }

    void Start() {
        for (Attacker& attacker : connections_) attacker.Connect();
        for (int i = 0; i < 2; ++i) threads_.emplace_back([this] { context_.run(); });
    }

    void Stop() {
        context_.stop();
        threads_.clear();
    }

    std::atomic<long> answers = 0, frames = 0, cuts = 0, refusedConnections = 0;
    std::atomic<int> open = 0;

private:
    class Attacker {
    public:
        Attacker(Flood& flood, int number, std::string address)
            : flood_(flood),
              number_(number),
              address_(std::move(address)),
              socket_(flood.context_),
              timer_(flood.context_) {}

        void Connect() {
            error_code error;
            socket_ = tcp::socket(flood_.context_);
            socket_.open(tcp::v4(), error);
            socket_.set_option(tcp::socket::reuse_address(true), error);
            if (flood_.kind_.readsSlowly) {
                socket_.set_option(tcp::socket::receive_buffer_size(kSlowReceiveBytes), error);
            }
            socket_.bind({asio::ip::make_address(address_), 0}, error);
            socket_.async_connect(flood_.server_, [this](error_code failed) {
                if (failed) return Again();
                ++flood_.open;
                isOpen_ = true;
                Ask();
            });
        }

    private:
        bool SendsFrames() const { return !flood_.kind_.firstFrames.empty() && number_ % 2 == 1; }

        void Ask() {
            if (SendsFrames()) return Upgrade();
            const bool needsTicket = flood_.kind_.logsIn && ticket_.empty();
            out_ = needsTicket ? Post(request::kLoginWithDevice,
                                      Json{{"AndroidDeviceId", fmt::format("{:040}", number_)},
                                           {"CreateAccount", true}}
                                          .dump())
                               : flood_.kind_.request(number_, count_++, ticket_);
            if (flood_.kind_.trickles) return Trickle(0);
            asio::async_write(socket_, asio::buffer(out_), [this](error_code error, std::size_t) {
                if (error) return Cut();
                flood_.kind_.readsSlowly ? ReadSlowly() : ReadHead();
            });
        }

        void Upgrade() {
            asio::async_write(socket_, asio::buffer(std::string_view(kSocketUpgrade)),
                              [this](error_code error, std::size_t) {
                                  if (error) return Cut();
                                  asio::async_read_until(socket_, asio::dynamic_buffer(in_),
                                                         "\r\n\r\n",
                                                         [this](error_code failed, std::size_t) {
                                                             if (failed) return Cut();
                                                             in_.clear();
                                                             SendFrame();
                                                         });
                              });
        }

        /// Leaves at the server's first word, which is its refusal.
        void SendFrame() {
            const auto& frames = flood_.kind_.firstFrames;
            asio::async_write(socket_, asio::buffer(frames[count_++ % frames.size()]),
                              [this](error_code error, std::size_t) {
                                  if (error) return Cut();
                                  socket_.async_read_some(asio::buffer(byte_),
                                                          [this](error_code failed, std::size_t) {
                                                              if (!failed) ++flood_.frames;
                                                              Cut();
                                                          });
                              });
        }

        /// Until the server gives up on the answer, or it has come whole.
        void ReadSlowly() {
            socket_.async_read_some(asio::buffer(byte_), [this](error_code error, std::size_t) {
                if (error) return Cut();
                timer_.expires_after(kTrickleStep);
                timer_.async_wait([this](error_code stopped) {
                    if (!stopped) ReadSlowly();
                });
            });
        }

        void Trickle(std::size_t at) {
            asio::async_write(socket_, asio::buffer(out_.data() + at % out_.size(), 1),
                              [this, at](error_code error, std::size_t) {
                                  // The read below sees the cut.
                                  if (error) return;
                                  timer_.expires_after(kTrickleStep);
                                  timer_.async_wait([this, at](error_code stopped) {
                                      if (!stopped) Trickle(at + 1);
                                  });
                              });
            // A cut shows first as a read that ends.
            if (at == 0) {
                socket_.async_read_some(asio::buffer(byte_), [this](error_code, std::size_t) {
                    timer_.cancel();
                    Cut();
                });
            }
        }

        void ReadHead() {
            asio::async_read_until(socket_, asio::dynamic_buffer(in_), "\r\n\r\n",
                                   [this](error_code error, std::size_t headBytes) {
                                       if (error) return Cut();
                                       ReadBody(headBytes);
                                   });
        }

        void ReadBody(std::size_t headBytes) {
            const std::string head = in_.substr(0, headBytes);
            const std::size_t mark = head.find("Content-Length: ");
            const std::size_t length = mark == head.npos ? 0 : std::stoul(head.substr(mark + 16));
            const bool closes = head.find("Connection: close") != head.npos;
            const std::size_t have = in_.size() - headBytes;
            asio::async_read(socket_, asio::dynamic_buffer(in_),
                             asio::transfer_exactly(length > have ? length - have : 0),
                             [this, headBytes, length, closes](error_code error, std::size_t) {
                                 if (error) return Cut();
                                 Answered(in_.substr(headBytes, length));
                                 in_.erase(0, headBytes + length);
                                 closes ? Cut() : Ask();
                             });
        }

        void Answered(const std::string& body) {
            ++flood_.answers;
            if (!flood_.kind_.logsIn || !ticket_.empty()) return;
            const Json answer = Json::parse(body, nullptr, false);
            if (answer.is_object()) ticket_ = answer.value("SessionTicket", "");
        }

        void Cut() {
            error_code ignored;
            socket_.close(ignored);
            in_.clear();
            if (isOpen_) {
                ++flood_.cuts;
                --flood_.open;
            }
            isOpen_ = false;
            Again();
        }

        void Again() {
            if (!isOpen_) ++flood_.refusedConnections;
            timer_.expires_after(kReconnectPause);
            timer_.async_wait([this](error_code error) {
                if (!error) Connect();
            });
        }

        Flood& flood_;
        int number_;
        std::string address_;
        tcp::socket socket_;
        asio::steady_timer timer_;
        std::string out_, in_, ticket_;
        char byte_[1];
        long count_ = 0;
        bool isOpen_ = false;
    };

    FloodKind kind_;
    tcp::endpoint server_;
    asio::io_context context_{1};
    std::list<Attacker> connections_;
    std::vector<std::jthread> threads_;
};

FloodKind KindNamed(const std::string& name) {
    if (name == "bodies") {
        return {name, [body = LargeBody()](int, long, const std::string&) {
                    return Post(request::kLoginWithDevice, body);
                }};
    }
    if (name == "slow") {
        return {name,
                [](int, long, const std::string&) {
                    return std::string("GET /files/patch_v1.plist HTTP/1.1\r\nX-Slow: ") +
                           std::string(4000, 'z');
                },
                false, true};
    }
    if (name == "slowreaders") {
        return {name,
                [](int, long, const std::string&) {
                    return fmt::format("GET {} HTTP/1.1\r\nHost: bench\r\n\r\n", kLargePicture);
                },
                false, false, true};
    }
    if (name == "logins") {
        // Also at names that nobody has, so that the throttles of one name do not end the flood.
        return {name, [](int connection, long count, const std::string&) {
                    const std::string username =
                        count % 2 == 0 ? kHonestName : fmt::format("guess{}x{}", connection, count);
                    return Post(request::kLoginWithPassword,
                                Json{{"Username", username}, {"Password", "a wrong guess"}}.dump());
                }};
    }
    if (name == "accounts") {
        return {name, [](int connection, long count, const std::string&) {
                    return Post(
                        request::kLoginWithDevice,
                        Json{{"AndroidDeviceId", fmt::format("{:020}{:020}", connection, count)},
                             {"CreateAccount", true}}
                            .dump());
                }};
    }
    if (name == "boards") {
        return {name,
                [](int, long, const std::string& ticket) {
                    return Post(request::kCallFunction,
                                Json{{"FunctionName", "GetCombinedLeaderboard"},
                                     {"FunctionParameter", {{"StatisticName", kBoard}}}}
                                    .dump(),
                                ticket);
                },
                true};
    }
    if (name == "wide") {
        FloodKind kind{name, [bodies = WideBodies()](int, long count, const std::string&) {
                           return Post(request::kGetInventory, bodies[count % bodies.size()]);
                       }};
        kind.firstFrames = WideFrames();
        return kind;
    }
    throw std::invalid_argument("no such attack: " + name);
}

struct Times {
    std::vector<double> milliseconds;
    int errors = 0;

    void Add(const Times& other) {
        milliseconds.insert(milliseconds.end(), other.milliseconds.begin(),
                            other.milliseconds.end());
        errors += other.errors;
    }
    Json Figures() {
        std::ranges::sort(milliseconds);
        const auto at = [&](std::size_t percent) {
            return milliseconds.empty() ? Json()
                                        : Json(milliseconds[milliseconds.size() * percent / 100]);
        };
        return {{"requests", milliseconds.size()},
                {"p50Ms", at(50)},
                {"p99Ms", at(99)},
                {"errors", errors}};
    }
};

/// What the game does most: logs in, buys energy when it can, and plays a match.
class HonestPlayer {
public:
    HonestPlayer(const std::string& url, int number) : wire_(url), number_(number) {
        wire_.sourceAddress = LoopbackAddress(1, number);
    }

    void Visit() {
        const Json login = Timed([&] {
            return wire_.Ask(request::kLoginWithDevice,
                             {{"AndroidDeviceId", fmt::format("honest{}-{:040}", number_, lives_)},
                              {"CreateAccount", true},
                              {"InfoRequestParameters", {{"GetUserVirtualCurrency", true}}}});
        });
        wire_.ticket = login.value("SessionTicket", "");
        const int coins =
            login.contains("Info") ? login["Info"]["UserVirtualCurrency"].value("CN", 0) : 0;
        if (coins >= kRefillPrice) {
            Timed([&] {
                return wire_.Ask(request::kPurchaseItem, {{"ItemId", "EnergyRefill"},
                                                          {"VirtualCurrency", "CN"},
                                                          {"Price", kRefillPrice}});
            });
        }
        if (Timed([&] { return wire_.Run("StartMatch", start_); }).contains("InsufficientEnergy")) {
            ++lives_;
            return;
        }
        Timed([&] { return wire_.Run("FinishedMatch", win_); });
    }

    Times times;

private:
    static constexpr int kRefillPrice = 100;

    Json Timed(const auto& ask) {
        const Stopwatch stopwatch;
        Json answer = ask();
        times.milliseconds.push_back(stopwatch.Seconds() * 1000);
        times.errors += answer.contains("Error");
        return answer;
    }

    const Json start_{{"GameMode", "Quick Game"}, {"Difficulty", 1}};
    const Json win_{{"Score1", 2}, {"Score2", 1}, {"Stats1", 250}, {"Stats2", 245}};
    WireClient wire_;
    int number_;
    int lives_ = 0;
};

/// The player whose name the login flood guesses at, logging in with the right password: from
/// where they registered, or each time from an address that the server has never seen.
Times LogInWithPassword(const std::string& url, const Stopwatch& clock, double seconds,
                        bool fromFreshAddresses) {
    Times times;
    for (int n = 0; clock.Seconds() < seconds; ++n) {
        WireClient wire(url);
        wire.sourceAddress = fromFreshAddresses ? LoopbackAddress(3, n) : LoopbackAddress(1, 249);
        const Stopwatch stopwatch;
        const Json answer = wire.Ask(request::kLoginWithPassword,
                                     {{"Username", kHonestName}, {"Password", kHonestPassword}});
        times.milliseconds.push_back(stopwatch.Seconds() * 1000);
        times.errors += answer.contains("Error");
        std::this_thread::sleep_for(kPasswordPause);
    }
    return times;
}

void Register(const std::string& url) {
    WireClient wire(url);
    wire.sourceAddress = LoopbackAddress(1, 249);
    wire.LogIn("the honest one");
    wire.Ask(request::kAddCredentials, {{"Username", kHonestName},
                                        {"Email", "honest@example.org"},
                                        {"Password", kHonestPassword}});
}

void FillBoard(const std::filesystem::path& dataFolder) {
    server::Storage storage(dataFolder);
    const auto now =
        std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    storage.Durably([&] {
        for (int i = 0; i < kBoardPlayers; ++i) {
            const std::string id = fmt::format("BENCH{:08}", i);
            storage.AddPlayer(id, now);
            storage.AddToStatistic(id, kBoard, 1 + (i * 7919) % 50'000,
                                   now + std::chrono::microseconds(i));
        }
    });
}

tcp::endpoint EndpointOf(const std::string& url) {
    const std::size_t colon = url.rfind(':');
    return {asio::ip::make_address("127.0.0.1"),
            static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1)))};
}

}  // namespace

void MeasureAttack(const Attack& attack) {
    const FloodKind kind = KindNamed(attack.kind);
    const TemporaryFolder data;
    if (attack.kind == "boards") FillBoard(data.Path());
    const ServerProcess server(data.Path(), ContentPath(""), attack.serverProgram);
    if (attack.kind == "logins") Register(server.Url());

    Flood flood(kind, EndpointOf(server.Url()), attack.connections, attack.addresses);
    flood.Start();
    // Let the flood take hold first.
    std::this_thread::sleep_for(2s);
    const long answersBefore = flood.answers, framesBefore = flood.frames;

    std::vector<HonestPlayer> players;
    for (int i = 0; i < attack.clients; ++i) players.emplace_back(server.Url(), i);
    const Stopwatch stopwatch;
    Times passwords, freshPasswords;
    {
        std::vector<std::jthread> threads;
        for (HonestPlayer& player : players) {
            threads.emplace_back([&] {
                do {
                    player.Visit();
                    std::this_thread::sleep_for(kHonestPause);
                } while (stopwatch.Seconds() < attack.seconds);
            });
        }
        if (attack.kind == "logins") {
            threads.emplace_back([&] {
                passwords = LogInWithPassword(server.Url(), stopwatch, attack.seconds, false);
            });
            threads.emplace_back([&] {
                freshPasswords = LogInWithPassword(server.Url(), stopwatch, attack.seconds, true);
            });
        }
    }
    const double seconds = stopwatch.Seconds();
    const long answers = flood.answers - answersBefore;
    const long frames = flood.frames - framesBefore;
    const int open = flood.open;
    flood.Stop();

    Times honest;
    for (const HonestPlayer& player : players) honest.Add(player.times);
    Json figures{{"bench", "server-attack"},
                 {"attack", attack.kind},
                 {"attackConnections", attack.connections},
                 {"attackAddresses", attack.addresses},
                 {"attackAnswersPerSecond", static_cast<double>(answers) / seconds},
                 {"attackConnectionsOpen", open},
                 {"attackCuts", flood.cuts.load()},
                 {"clients", attack.clients}};
    figures.update(honest.Figures());
    if (attack.kind == "wide") {
        figures["attackFramesPerSecond"] = static_cast<double>(frames) / seconds;
    }
    if (attack.kind == "logins") {
        figures["passwordLogins"] = passwords.Figures();
        figures["freshPasswordLogins"] = freshPasswords.Figures();
    }
    figures["serverMegabytes"] = server.PeakMegabytes();
    Report(figures);
}

}  // namespace dravelin
