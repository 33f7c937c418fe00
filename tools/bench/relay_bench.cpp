/*
 * Measures how long a match state takes from one player through the relay to the other, and what
 * that costs the server. It starts a server, logs two players in for each battle and connects them
 * by blocking calls before the client threads start. From one common epoch the senders then stamp
 * each state with the time and queue it, and the receivers subtract that stamp from their own
 * clock, which works because both ends live in this process. The figures are gathered from the
 * players once the threads have been joined.
 */
#include <algorithm>
#include <atomic>
#include <bit>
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
#include "online/sync_stream.h"
#include "platform/formats/json.h"
#include "platform/system/files.h"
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
    /// Both players stream, as if each had the turn, which doubles what the relay carries.
    bool bothSides = false;
};

constexpr int kStatesPerSecond = 60;
constexpr int kClientThreads = 6;
constexpr int kLoginThreads = 8;
// How long the run waits after the last sends; a state that takes longer than this counts as lost.
constexpr auto kStragglerTime = 1s;
constexpr auto kPingInterval = 1s;

/// The stream time travels as a MessagePack float32, its marker then four bytes, last in the call.
constexpr std::size_t kStreamTimeBytes = 4;
constexpr std::uint8_t kFloat32Marker = 0xca;

/// A state of the match as the side with the turn streams it, encoded as the game encodes it: the
/// ball and the 22 figures, running and turning, some of them starting an animation. Its stream
/// time is the moment it was sent, in seconds from the start of the run, which each send writes
/// into the same bytes.
struct SyncState {
    SyncState() {
        SyncData data;
        data.ballPosition = {3.217f, 0.431f, -12.86f};
        data.ballRotation = {127.3f, 41.9f, 302.55f};
        SyncData::Figures& figures = data.figures.emplace();
        for (int i = 0; i < SyncData::kFigures; ++i) {
            figures.stickPositions[i] = {0.731f * i - 20.17f, 0.0213f * (i % 5),
                                         1.127f * i - 30.53f};
            figures.stickRotations[i] = 16.37f * i + 0.29f;
            figures.animationStates[i] =
                i % 7 == 0 ? AnimationState::Dancing : AnimationState::None;
            figures.runParticles[i] = i % 3 != 0;
            figures.kickParticles[i] = i == 9;
        }
        // The game's stream time is a float, which MessagePack keeps in four bytes.
        bytes = Json::to_msgpack(EncodeSyncData(data, 0.1f));
        timeAt = bytes.size() - kStreamTimeBytes;
        // Stamp overwrites the last four bytes without looking at them, so a change in the
        // encoding has to be caught here: the byte before them must be the float32 marker.
        if (bytes[timeAt - 1] != kFloat32Marker) throw std::logic_error("the stream time moved");
    }

    // MessagePack keeps the highest byte first, whatever the machine's own order: 1.0f has the
    // bits 0x3f800000 and is written as 3f 80 00 00. The length never changes, so the state is
    // encoded once and not for each send.
    void Stamp(float seconds) {
        const auto bits = std::bit_cast<std::uint32_t>(seconds);
        for (std::size_t i = 0; i < kStreamTimeBytes; ++i) {
            bytes[timeAt + i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
        }
    }

    // The reverse of Stamp, reading the last four bytes of what arrived. Fewer than four answer 0,
    // the epoch itself, which would show as a very long delay.
    static float TimeOf(const std::vector<std::uint8_t>& bytes) {
        if (bytes.size() < kStreamTimeBytes) return 0;
        std::uint32_t bits = 0;
        for (std::size_t i = bytes.size() - kStreamTimeBytes; i < bytes.size(); ++i) {
            bits = (bits << 8) | bytes[i];
        }
        return std::bit_cast<float>(bits);
    }

    std::vector<std::uint8_t> bytes;
    std::size_t timeAt = 0;
};

std::vector<std::uint8_t> Pack(const Json& message) {
    std::vector<std::uint8_t> bytes;
    Json::to_msgpack(message, bytes);
    return bytes;
}

/// One game's connection to the relay: set up by blocking calls, then on its strand either
/// streaming as the side with the turn or watching, with the ping that every client sends.
class Player : public std::enable_shared_from_this<Player> {
public:
    explicit Player(asio::io_context& io) : ws_(io), timer_(io), pingTimer_(io) {}

    // The socket is opened and bound before it connects, as the source address can't be chosen
    // afterwards; port 0 lets the system pick a free one. no_delay keeps small frames from being
    // held back to be joined with later ones, which would count as the relay's delay. The join is
    // sent only after the answer to Hello. It blocks, and throws if the connection or the relay
    // refuses.
    void Meet(const tcp::endpoint& server, const std::string& from, const std::string& ticket,
              const std::string& room) {
        tcp::socket& socket = beast::get_lowest_layer(ws_).socket();
        socket.open(tcp::v4());
        socket.bind({asio::ip::make_address(from), 0});
        beast::get_lowest_layer(ws_).connect(server);
        beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true));
        ws_.handshake("127.0.0.1", "/realtime");
        ws_.binary(true);
        Ask({{"op", "Hello"}, {"Ticket", ticket}, {"Version", "bench"}}, "Master");
        Ask({{"op", "JoinOrCreate"}, {"Room", room}, {"MaxPlayers", 2}}, "Joined");
    }

    /// The side with the turn sends its first state at `epoch` + `phase`.
    void Play(bool hasTurn, Clock::time_point epoch, Clock::duration phase,
              Clock::time_point until) {
        epoch_ = epoch;
        until_ = until;
        next_ = epoch + phase;
        // Called from the main thread, so the work is handed to the context. One thread runs each
        // context, and from here on the queue, the buffer and the times are touched there alone,
        // without a lock.
        asio::dispatch(ws_.get_executor(), [self = shared_from_this(), hasTurn] {
            self->Read();
            self->Ping();
            if (hasTurn) self->WaitForStep();
        });
    }

    std::atomic<int> sent = 0, received = 0;
    // Written on the context's thread without a lock, so it may be read elsewhere only after that
    // thread has been joined.
    std::vector<double> milliseconds;

private:
    // Reads past messages of other kinds until the expected one comes. There is no time limit, so
    // a relay that answers neither that nor an error holds the program here.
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

    // Ends the stream by not setting the timer again. With a phase of 0 and 5 seconds, steps of
    // 16666 µs put the last one at 4.9998 s, so 301 states are sent.
    void WaitForStep() {
        if (next_ >= until_) return;
        timer_.expires_at(next_);
        timer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Step();
        });
    }

    void Step() {
        // Stamped before it is queued, so time spent waiting behind earlier frames counts as delay
        // too.
        state_.Stamp(static_cast<float>(Seconds()));
        call_["Args"] = Json::binary(state_.bytes);
        Queue(Pack(call_));
        ++sent;
        // Counted from the planned moment, not from now: a step that fires late is followed by a
        // shorter wait, and the rate does not drift.
        next_ += std::chrono::microseconds(1'000'000 / kStatesPerSecond);
        WaitForStep();
    }

    void Ping() {
        if (Clock::now() >= until_) return;
        Queue(Pack({{"op", "Ping"}, {"T", static_cast<std::int64_t>(Seconds() * 1000)}}));
        pingTimer_.expires_after(kPingInterval);
        pingTimer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Ping();
        });
    }

    void Queue(std::vector<std::uint8_t> frame) {
        unsent_.push_back(std::move(frame));
        // A websocket stream allows one write at a time. A length of 1 means that nothing was
        // under way; otherwise the write in progress goes on to this frame when it completes.
        if (unsent_.size() == 1) WriteNext();
    }

    void WriteNext() {
        // The write refers to the front frame's bytes without copying them, so the frame leaves
        // the queue only on completion. Appending to a deque does not move the elements already in
        // it.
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
        // The next read appends to the same buffer, so without this the old message would be
        // parsed again.
        in_.consume(in_.size());
        if (message["op"] != "Rpc" || message["Method"] != "ReceiveSyncData") return;
        const double sentAt = SyncState::TimeOf(message["Args"].get_binary());
        // A state stamped 2.000 that is taken at 2.0035 gives 3.5 ms. Both players must have been
        // given the same epoch.
        milliseconds.push_back((Seconds() - sentAt) * 1000);
        ++received;
    }

    double Seconds() const { return std::chrono::duration<double>(Clock::now() - epoch_).count(); }

    websocket::stream<beast::tcp_stream> ws_;
    asio::steady_timer timer_, pingTimer_;
    SyncState state_;
    Json call_{{"op", "Rpc"}, {"View", 998}, {"Method", "ReceiveSyncData"}, {"Target", "Others"}};
    Clock::time_point epoch_, until_, next_;
    beast::flat_buffer in_;
    std::deque<std::vector<std::uint8_t>> unsent_;
};

/// Each player from a loopback address of its own, as from a machine of its own, or the limits of
/// one address would hold.
std::string AddressOf(int player) {
    return fmt::format("127.2.{}.{}", 1 + player / 250, 1 + player % 250);
}

std::vector<std::string> Tickets(const std::string& url, int count) {
    std::vector<std::string> tickets(count);
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int t = 0; t < kLoginThreads; ++t) {
        threads.emplace_back([&] {
            WireClient wire(url);
            // The threads draw from one counter, so each index is logged in once and each slot has
            // a single writer.
            for (int i = next++; i < count; i = next++) {
                wire.sourceAddress = AddressOf(i);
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
    // Of the URL only the port is used, the number after its last colon.
    const tcp::endpoint address(
        asio::ip::make_address("127.0.0.1"),
        static_cast<std::uint16_t>(std::stoi(hostAndPort.substr(hostAndPort.rfind(':') + 1))));
    const auto tickets = Tickets(server.Url(), 2 * load.battles);

    // A thread each, as the games of the players would have.
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    // Without these, run() would return at once on a context that has nothing to do yet, and the
    // work that Play hands over later would never run.
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy;
    for (int t = 0; t < kClientThreads; ++t) {
        contexts.push_back(std::make_unique<asio::io_context>(1));
        busy.push_back(asio::make_work_guard(*contexts.back()));
    }
    std::vector<std::shared_ptr<Player>> players;
    for (int i = 0; i < 2 * load.battles; ++i) {
        players.push_back(std::make_shared<Player>(*contexts[i % kClientThreads]));
        // The ticket is used from the address that it was logged in from. Players 0 and 1 share
        // battle-0, 2 and 3 battle-1; partners are neighbours, so they land on different contexts.
        players.back()->Meet(address, AddressOf(i), tickets[i], fmt::format("battle-{}", i / 2));
    }
    std::vector<std::jthread> threads;
    for (auto& context : contexts) threads.emplace_back([&context] { context->run(); });

    // Battles begin at any moment, so their physics steps fall anywhere within one another's.
    const auto epoch = Clock::now();
    // Read after the logins and joins, which keeps their cost out of the figure for each state.
    const double cpuAtStart = server.CpuSeconds();
    const auto until = epoch + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(load.seconds));
    const auto step = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / kStatesPerSecond));
    for (int i = 0; i < std::ssize(players); ++i) {
        const int battle = i / 2;
        const bool hasTurn = i % 2 == 0 || load.bothSides;
        // Spreads the battles over one step of about 16.7 ms: of 100, battle 50 starts some 8.3 ms
        // after battle 0. Multiplying before dividing keeps the fraction, as durations here are
        // whole ticks.
        players[i]->Play(hasTurn, epoch, step * battle / load.battles, until);
    }
    std::this_thread::sleep_until(until + kStragglerTime);
    const double serverMegabytes = server.PeakMegabytes();
    const double serverCpuSeconds = server.CpuSeconds() - cpuAtStart;
    // The pending reads and work guards would keep run() going, so the contexts are stopped before
    // clearing the threads joins them. The players' times may be read only after that.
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
        // Takes the rank rounded down: of 1000 times, 0.99 gives index 989.
        return times.empty() ? 0.0 : times[static_cast<std::size_t>(share * (times.size() - 1))];
    };
    Report({{"bench", "relay"},
            {"battles", load.battles},
            {"bothSides", load.bothSides},
            {"stateBytes", SyncState().bytes.size()},
            {"sent", sent},
            {"received", received},
            {"lost", sent - received},
            {"p50Ms", at(0.5)},
            {"p99Ms", at(0.99)},
            {"maxMs", times.empty() ? 0.0 : times.back()},
            {"serverRssMb", serverMegabytes},
            // All that the server did meanwhile, pings among it, for each state sent.
            {"serverCpuUsPerState", sent == 0 ? 0.0 : serverCpuSeconds * 1e6 / sent}});
}

}  // namespace

void AddRelayBench(CLI::App& app) {
    // The options write into it and the callback reads it after this function has returned; the
    // callback's copy of the pointer keeps it alive.
    const auto load = std::make_shared<Load>();
    CLI::App& command = *app.add_subcommand(
        "relay", "Streams match states between pairs of players through a dravelin-server");
    command.add_option("--battles", load->battles)
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    command.add_option("--seconds", load->seconds)->check(CLI::Range(1, 60))->capture_default_str();
    command.add_flag("--both-sides", load->bothSides,
                     "Both players of a battle stream, rather than the side with the turn alone");
    command.callback([load] { MeasureRelay(*load); });
}

}  // namespace dravelin
