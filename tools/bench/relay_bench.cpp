#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include <CLI/CLI.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

#include "bench.h"
#include "platform/system/files.h"
#include "platform/system/json.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Load {
    int battles = 100;
    double seconds = 5;
};

constexpr int kStatesPerSecond = 60;
constexpr int kFigures = 22;
constexpr int kClientThreads = 6;
constexpr int kLoginThreads = 8;
constexpr auto kStragglerTime = 1s;

/// Above 32 bits, so that MessagePack writes them in 8 bytes, which can be replaced in place.
constexpr std::uint64_t kWide = std::uint64_t(1) << 40;
constexpr std::size_t kWideBytes = 8;

/// A state of the match as the side with the turn streams it: eleven values, among them a vector,
/// a float, an int and two bools for each of the 22 figures. The second value is the time when it
/// was sent, which each send writes into the same bytes.
struct SyncState {
    SyncState() {
        Json positions = Json::array(), speeds = Json::array(), states = Json::array(),
             grounded = Json::array(), visible = Json::array();
        for (int i = 0; i < kFigures; ++i) {
            positions.push_back({0.5 * i - 20.25, 0.0, 1.125 * i - 30.5});
            speeds.push_back(3.25 + 0.1 * i);
            states.push_back(i % 7);
            grounded.push_back(i % 3 != 0);
            visible.push_back(true);
        }
        const Json state = {kWide,
                            kWide + 1,
                            std::move(positions),
                            std::move(speeds),
                            std::move(states),
                            std::move(grounded),
                            std::move(visible),
                            Json{1.5, 0.25, -3.0},
                            Json{4.0, 0.5, 2.0},
                            61.25,
                            1};
        Json::to_msgpack(state, bytes);
        // The array's one-byte header, then the first value's marker and its eight bytes.
        timeAt = 1 + 1 + kWideBytes + 1;
    }

    void Stamp(std::uint64_t nanoseconds) {
        for (std::size_t i = 0; i < kWideBytes; ++i) {
            bytes[timeAt + i] = static_cast<std::uint8_t>((kWide + nanoseconds) >> (56 - 8 * i));
        }
    }

    static std::uint64_t TimeOf(const std::vector<std::uint8_t>& bytes, std::size_t at) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < kWideBytes; ++i) value = (value << 8) | bytes[at + i];
        return value - kWide;
    }

    std::vector<std::uint8_t> bytes;
    std::size_t timeAt = 0;
};

std::vector<std::uint8_t> Pack(const Json& message) {
    std::vector<std::uint8_t> bytes;
    Json::to_msgpack(message, bytes);
    return bytes;
}

/// One game's connection to the relay: set up by blocking calls, then streaming on its strand.
class Player : public std::enable_shared_from_this<Player> {
public:
    Player(asio::io_context& io, Clock::time_point epoch) : ws_(io), timer_(io), epoch_(epoch) {}

    void Meet(const tcp::endpoint& server, const std::string& ticket, const std::string& room) {
        beast::get_lowest_layer(ws_).connect(server);
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true));
        ws_.handshake("127.0.0.1", "/realtime");
        ws_.binary(true);
        Ask({{"op", "Hello"}, {"Ticket", ticket}, {"Version", "bench"}}, "Master");
        Ask({{"op", "JoinOrCreate"}, {"Room", room}, {"MaxPlayers", 2}}, "Joined");
    }

    void Stream(Clock::time_point until) {
        until_ = until;
        next_ = Clock::now();
        asio::dispatch(ws_.get_executor(), [self = shared_from_this()] {
            self->Read();
            self->Tick();
        });
    }

    std::atomic<int> sent = 0, received = 0;
    std::vector<double> milliseconds;

private:
    void Ask(const Json& message, const char* answer) {
        const auto bytes = Pack(message);
        ws_.write(asio::buffer(bytes));
        for (;;) {
            beast::flat_buffer in;
            ws_.read(in);
            const auto* data = static_cast<const std::uint8_t*>(in.data().data());
            const Json reply = Json::from_msgpack(data, data + in.size());
            if (reply["op"] == answer) return;
            if (reply["op"] == "Error")
                throw std::runtime_error("the relay refused: " + reply.dump());
        }
    }

    void Tick() {
        if (Clock::now() >= until_) return;
        state_.Stamp(Nanoseconds());
        call_["Args"] = Json::binary(state_.bytes);
        unsent_.push_back(Pack(call_));
        ++sent;
        if (unsent_.size() == 1) WriteNext();
        next_ += std::chrono::microseconds(1'000'000 / kStatesPerSecond);
        timer_.expires_at(next_);
        timer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Tick();
        });
    }

    void WriteNext() {
        ws_.async_write(asio::buffer(unsent_.front()),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            self->unsent_.pop_front();
                            if (!error && !self->unsent_.empty()) self->WriteNext();
                        });
    }

    void Read() {
        ws_.async_read(in_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            self->Take();
            self->Read();
        });
    }

    void Take() {
        const auto* data = static_cast<const std::uint8_t*>(in_.data().data());
        const Json message = Json::from_msgpack(data, data + in_.size());
        in_.consume(in_.size());
        if (message["op"] != "Rpc" || message["Method"] != "ReceiveSyncData") return;
        const auto sentAt = SyncState::TimeOf(message["Args"].get_binary(), state_.timeAt);
        milliseconds.push_back(static_cast<double>(Nanoseconds() - sentAt) / 1e6);
        ++received;
    }

    std::uint64_t Nanoseconds() const {
        return static_cast<std::uint64_t>(
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - epoch_).count());
    }

    websocket::stream<beast::tcp_stream> ws_;
    asio::steady_timer timer_;
    SyncState state_;
    Json call_{{"op", "Rpc"}, {"View", 998}, {"Method", "ReceiveSyncData"}, {"Target", "Others"}};
    Clock::time_point epoch_, until_, next_;
    beast::flat_buffer in_;
    std::deque<std::vector<std::uint8_t>> unsent_;
};

std::vector<std::string> Tickets(const std::string& url, int count) {
    std::vector<std::string> tickets(count);
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kLoginThreads; ++t) {
        threads.emplace_back([&] {
            WireClient wire(url);
            for (int i = next++; i < count; i = next++) {
                wire.LogIn(fmt::format("bench-relay-{}", i));
                tickets[i] = wire.ticket;
            }
        });
    }
    return tickets;
}

void MeasureRelay(const Load& load) {
    const TemporaryFolder data;
    const ServerProcess server(data.Path(), ContentPath(""));
    const std::string hostAndPort = server.Url().substr(server.Url().find("://") + 3);
    const tcp::endpoint address(
        asio::ip::make_address("127.0.0.1"),
        static_cast<std::uint16_t>(std::stoi(hostAndPort.substr(hostAndPort.rfind(':') + 1))));
    const auto tickets = Tickets(server.Url(), 2 * load.battles);

    // A thread each, as the games of the players would have.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
    for (int t = 0; t < kClientThreads; ++t) {
        contexts.push_back(std::make_unique<asio::io_context>(1));
        busy.push_back(asio::make_work_guard(*contexts.back()));
    }
    const auto epoch = Clock::now();
    std::vector<std::shared_ptr<Player>> players;
    for (int i = 0; i < 2 * load.battles; ++i) {
        players.push_back(std::make_shared<Player>(*contexts[i % kClientThreads], epoch));
        players.back()->Meet(address, tickets[i], fmt::format("battle-{}", i / 2));
    }
    std::vector<std::jthread> threads;
    for (auto& context : contexts) threads.emplace_back([&context] { context->run(); });

    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(load.seconds));
    for (const auto& player : players) player->Stream(until);
    std::this_thread::sleep_until(until + kStragglerTime);
    const double serverMegabytes = server.PeakMegabytes();
    for (auto& context : contexts) context->stop();
    threads.clear();

    long sent = 0, received = 0;
    std::vector<double> times;
    for (const auto& player : players) {
        sent += player->sent;
        received += player->received;
        times.insert(times.end(), player->milliseconds.begin(), player->milliseconds.end());
    }
    std::ranges::sort(times);
    const auto at = [&](double share) {
        return times.empty() ? 0.0 : times[static_cast<std::size_t>(share * (times.size() - 1))];
    };
    Report({{"bench", "relay"},
            {"battles", load.battles},
            {"sent", sent},
            {"received", received},
            {"lost", sent - received},
            {"p50Ms", at(0.5)},
            {"p99Ms", at(0.99)},
            {"maxMs", times.empty() ? 0.0 : times.back()},
            {"serverRssMb", serverMegabytes}});
}

}  // namespace

void AddRelayBench(CLI::App& app) {
    const auto load = std::make_shared<Load>();
    CLI::App& command = *app.add_subcommand(
        "relay", "Streams match states between pairs of players through a dravelin-server");
    command.add_option("--battles", load->battles)
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    command.add_option("--seconds", load->seconds)->check(CLI::Range(1, 60))->capture_default_str();
    command.callback([load] { MeasureRelay(*load); });
}

}  // namespace dravelin
