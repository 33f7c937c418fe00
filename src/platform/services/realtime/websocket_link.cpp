/*
 * Runs one WebSocket connection on its own thread, with coroutines on a single io_context. Open
 * starts the thread, where Session connects, queues the hello and then runs the read, write and
 * ping loops side by side until one of them ends. Frames reach the owner through the locked event
 * queue that Next empties; the owner's calls go the other way as handlers posted to the
 * io_context, so the sending queue, timers and socket need no lock. Session reports its end as a
 * Closed event, with the cause that Ending picks from the flags left behind.
 */
#include "platform/services/realtime/websocket_link.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/experimental/awaitable_operators.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/formats/log.h"
#include "protocol/message_pack.h"

namespace dravelin {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
using namespace asio::experimental::awaitable_operators;

namespace {

constexpr auto kPingInterval = std::chrono::seconds(1);
/// Nothing from the server for this long ends the connection.
constexpr auto kSilenceLimit = std::chrono::seconds(10);
/// Connecting, with TLS and the upgrade, takes no longer.
constexpr auto kConnectLimit = std::chrono::seconds(10);
/// The server's code for a ticket that it does not accept.
constexpr int kSessionInvalid = 1100;

struct Address {
    bool secure = false;
    std::string host;
    std::string port;
};

std::optional<Address> ReadAddress(const std::string& serverUrl) {
    Address address;
    std::string rest;
    if (serverUrl.starts_with("http://")) {
        rest = serverUrl.substr(7);
    } else if (serverUrl.starts_with("https://")) {
        address.secure = true;
        rest = serverUrl.substr(8);
    } else {
        return std::nullopt;
    }
    rest = rest.substr(0, rest.find('/'));
    const auto colon = rest.rfind(':');
    address.host = rest.substr(0, colon);
    address.port =
        colon == std::string::npos ? (address.secure ? "443" : "80") : rest.substr(colon + 1);
    if (address.host.empty() || address.port.empty()) return std::nullopt;
    return address;
}

}  // namespace

std::string WebSocketUrl(const std::string& serverUrl, const std::string& path) {
    const auto address = ReadAddress(serverUrl);
    if (!address) return "";
    return (address->secure ? "wss://" : "ws://") + address->host + ":" + address->port + path;
}

std::string EncodeFrame(const Json& frame) {
    if (!frame.is_object()) return "";
    const std::vector<std::uint8_t> bytes = Json::to_msgpack(frame);
    return {bytes.begin(), bytes.end()};
}

std::optional<Json> DecodeFrame(const std::string& bytes) {
    // The server nests what a player sent a few levels deeper, and sends several players' at once:
    // a room's "Joined" frame holds the properties of up to 64 players and its own, each of up to
    // 256 members.
    constexpr MessagePackBounds kServerFrame{.maxDepth = 2 * MessagePackBounds{}.maxDepth,
                                             .maxValues = kMaxSocketFrameBytes,
                                             .maxMapMembers = 512,
                                             .maxMemberLooks = 4u << 20};
    std::optional<Json> frame = ReadMessagePack(bytes, kServerFrame);
    if (!frame || !frame->is_object()) return std::nullopt;
    return frame;
}

// The thread and the posted handlers hold bare pointers to this, so the link's destructor must
// join the thread before it goes.
struct WebSocketLink::Shared {
    // Touched by both threads, under the lock or atomic
    std::mutex mutex;
    std::deque<Event> events;
    std::size_t heldBytes = 0;
    std::atomic<bool> open{false};
    std::atomic<int> roundTripMs{0};
    std::atomic<double> serverTime{0};
    std::atomic<Clock::rep> serverTimeTakenAt{0};

    // The link's thread only
    asio::io_context io;
    std::thread thread;
    std::deque<std::string> outgoing;
    asio::steady_timer wake{io};
    /// Runs while the game is away; when it expires the connection ends.
    asio::steady_timer awayLimit{io};
    // Set while there is a socket to close, and emptied when the session ends, before the stream
    // is destroyed; CloseAfter reads empty as no connection.
    std::function<void()> closeSocket;
    bool closedByClient = false;
    bool stalled = false;
    std::optional<DisconnectCause> cause;
    int lastErrorCode = 0;
    Clock::time_point lastHeard;
    Clock::time_point started = Clock::now();

    // heldBytes counts what Next has not taken yet and never passes kMaxHeldBytes. A frame that
    // would pass it is dropped and the socket closed, which ends the loops with stalled set.
    // Opened and Closed carry 0 bytes, so they are let in even when the queue is full.
    void Push(Event event) {
        std::lock_guard lock(mutex);
        if (heldBytes + event.bytes > kMaxHeldBytes) {
            stalled = true;
            if (closeSocket) closeSocket();
            return;
        }
        heldBytes += event.bytes;
        events.push_back(std::move(event));
    }

    // Cancelling the timer is how WriteLoop is woken; if it is in the middle of a write, the
    // cancel does nothing and it finds the new bytes on its next pass.
    void Queue(std::string bytes) {
        outgoing.push_back(std::move(bytes));
        wake.cancel();
    }

    // Closing the socket makes pending reads and writes fail, which ends their loops. The away
    // timer goes too, because a pending wait would keep io.run, and so the thread, from ending.
    void Shut() {
        if (closeSocket) closeSocket();
        wake.cancel();
        awayLimit.cancel();
    }

    /// Pongs are the link's own business; an error says why the server will close.
    bool Consume(const Json& frame) {
        const auto op = frame.find("op");
        if (op == frame.end() || !op->is_string()) return false;
        if (*op == "Pong") {
            const auto sent = frame.find("T");
            if (sent != frame.end() && sent->is_number()) {
                const auto now = std::chrono::duration<double, std::milli>(Clock::now() - started);
                // T comes back as the ping carried it, in milliseconds since started: a ping sent
                // at 5000 whose pong is read at 5080 took 80.
                roundTripMs = static_cast<int>(now.count() - sent->get<double>());
            }
            const auto time = frame.find("ServerTime");
            if (time != frame.end() && time->is_number()) {
                // The server read its clock about half a round trip ago. With 80 ms and a
                // ServerTime of 100.0 this stores 100.04; 2000.0 both halves and turns
                // milliseconds into seconds.
                serverTime = time->get<double>() + roundTripMs / 2000.0;
                serverTimeTakenAt = Clock::now().time_since_epoch().count();
            }
            return true;
        }
        if (*op == "Error") {
            const auto code = frame.find("Code");
            if (code != frame.end() && code->is_number_integer()) lastErrorCode = code->get<int>();
        }
        return false;
    }

    template <class Ws>
    asio::awaitable<void> ReadLoop(Ws& ws) {
        beast::flat_buffer buffer;
        try {
            for (;;) {
                buffer.clear();
                co_await ws.async_read(buffer, use_awaitable);
                // Counts even for a frame that cannot be decoded, which is then skipped: it still
                // shows that the server is alive.
                lastHeard = Clock::now();
                const std::string bytes = beast::buffers_to_string(buffer.data());
                auto frame = DecodeFrame(bytes);
                if (!frame) continue;
                if (Consume(*frame)) continue;
                Push({Event::Kind::Frame, std::move(*frame), DisconnectCause::None, bytes.size()});
            }
        } catch (const std::exception&) {
        }
        Shut();
    }

    template <class Ws>
    asio::awaitable<void> WriteLoop(Ws& ws) {
        try {
            for (;;) {
                while (!outgoing.empty()) {
                    // The bytes move into a local, which stays alive in the coroutine across the
                    // write. This loop is the only writer, as Beast allows one write at a time on
                    // a stream.
                    const std::string bytes = std::move(outgoing.front());
                    outgoing.pop_front();
                    co_await ws.async_write(asio::buffer(bytes), use_awaitable);
                }
                if (closedByClient) break;
                wake.expires_at(asio::steady_timer::time_point::max());
                boost::system::error_code ignored;
                co_await wake.async_wait(asio::redirect_error(use_awaitable, ignored));
                if (closedByClient && outgoing.empty()) break;
            }
        } catch (const std::exception&) {
        }
        Shut();
    }

    asio::awaitable<void> PingLoop() {
        asio::steady_timer timer(io);
        for (;;) {
            timer.expires_after(kPingInterval);
            boost::system::error_code error;
            co_await timer.async_wait(asio::redirect_error(use_awaitable, error));
            if (error || closedByClient) break;
            // Checked once a second, so the end comes at the first tick past ten seconds, up to
            // about eleven after the last frame.
            if (Clock::now() - lastHeard > kSilenceLimit) {
                cause = DisconnectCause::ServerTimeout;
                break;
            }
            const auto now = std::chrono::duration<double, std::milli>(Clock::now() - started);
            Queue(EncodeFrame(Json{{"op", "Ping"}, {"T", now.count()}}));
        }
        Shut();
    }

    template <class Ws>
    asio::awaitable<void> Session(Ws& ws, Address address, std::string path, std::string hello) {
        bool opened = false;
        try {
            asio::ip::tcp::resolver resolver(io);
            // A false alarm below: 'hello' moves only later, once the link is open.
            const auto found = co_await resolver.async_resolve(  // NOLINT(bugprone-use-after-move)
                address.host, address.port, use_awaitable);
            auto& socket = beast::get_lowest_layer(ws);
            closeSocket = [&socket] { socket.close(); };
            socket.expires_after(kConnectLimit);
            co_await socket.async_connect(found, use_awaitable);
            if constexpr (!std::is_same_v<Ws, websocket::stream<beast::tcp_stream>>) {
                SSL_set_tlsext_host_name(ws.next_layer().native_handle(), address.host.c_str());
                co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client,
                                                         use_awaitable);
            }
            co_await ws.async_handshake(address.host, path, use_awaitable);
            // From here PingLoop watches for silence; the connect deadline, left in place, would
            // cut the open connection.
            socket.expires_never();
            ws.binary(true);
            ws.read_message_max(kMaxFrameBytes);
            opened = true;
            open = true;
            lastHeard = Clock::now();
            Push({Event::Kind::Opened});
            // First in the queue: Send works once open is set, but its posted handlers cannot run
            // before this coroutine next suspends.
            Queue(std::move(hello));
            // The loops swallow their exceptions, so whichever ends first counts as a success for
            // the || operator, which cancels the other two and resumes here when all are done.
            if (!closedByClient) co_await (ReadLoop(ws) || WriteLoop(ws) || PingLoop());
        } catch (const std::exception&) {
        }
        open = false;
        closeSocket = nullptr;
        Push({Event::Kind::Closed, Json(), Ending(opened)});
    }

    // The order matters, as several of these may hold at once. Closing the socket looks like a
    // broken connection to the loops, so closedByClient is asked first. An error code of 1100
    // gives InvalidAuthentication; another non-zero code gives DisconnectByServerLogic if no
    // earlier line applies, and no code at all gives Exception.
    DisconnectCause Ending(bool opened) const {
        if (closedByClient) return DisconnectCause::DisconnectByClientLogic;
        if (lastErrorCode == kSessionInvalid) return DisconnectCause::InvalidAuthentication;
        if (!opened) return DisconnectCause::ExceptionOnConnect;
        if (stalled) return DisconnectCause::ClientTimeout;
        if (cause) return *cause;
        if (lastErrorCode != 0) return DisconnectCause::DisconnectByServerLogic;
        return DisconnectCause::Exception;
    }
};

WebSocketLink::WebSocketLink() : shared_(std::make_unique<Shared>()) {}

WebSocketLink::~WebSocketLink() {
    try {
        Close();
    } catch (const std::exception& error) {
        // Without the orderly close, stop the link's loop outright, so that its thread ends.
        LogError("WebSocketLink: closing: {}", error.what());
        shared_->io.stop();
    }
    if (shared_->thread.joinable()) shared_->thread.join();
}

bool WebSocketLink::Open(const std::string& serverUrl, const std::string& path, const Json& hello) {
    const auto address = ReadAddress(serverUrl);
    // The thread stays joinable after its connection has ended, so a link opens once; after an
    // unreadable address Open may be tried again.
    if (!address || shared_->thread.joinable()) return false;
    Shared& shared = *shared_;
    std::string first = EncodeFrame(hello);
    if (address->secure) {
        shared.thread = std::thread([&shared, address = *address, path, first] {
            asio::ssl::context tls(asio::ssl::context::tls_client);
            tls.set_default_verify_paths();
            tls.set_verify_mode(asio::ssl::verify_peer);
            websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws(shared.io, tls);
            asio::co_spawn(shared.io, shared.Session(ws, address, path, first), asio::detached);
            shared.io.run();
        });
    } else {
        shared.thread = std::thread([&shared, address = *address, path, first] {
            websocket::stream<beast::tcp_stream> ws(shared.io);
            asio::co_spawn(shared.io, shared.Session(ws, address, path, first), asio::detached);
            shared.io.run();
        });
    }
    return true;
}

void WebSocketLink::Send(const Json& frame) {
    if (!IsOpen()) return;
    std::string bytes = EncodeFrame(frame);
    if (bytes.empty() || bytes.size() > kMaxFrameBytes) return;
    // The queue belongs to the link's thread, so the encoded bytes are posted there. The flag is
    // asked again, as a Close may have run since IsOpen.
    asio::post(shared_->io, [shared = shared_.get(), bytes = std::move(bytes)]() mutable {
        if (!shared->closedByClient) shared->Queue(std::move(bytes));
    });
}

void WebSocketLink::Close() {
    asio::post(shared_->io, [shared = shared_.get()] {
        shared->closedByClient = true;
        shared->Shut();
    });
}

void WebSocketLink::CloseAfter(std::chrono::milliseconds time) {
    asio::post(shared_->io, [shared = shared_.get(), time] {
        // A connection that has ended, or not yet begun, has nothing to keep; a timer armed then
        // would only hold the thread.
        if (!shared->closeSocket || shared->closedByClient) return;
        // Setting a new time aborts the wait under way; its handler then sees an error and
        // returns, so the latest call counts.
        shared->awayLimit.expires_after(time);
        shared->awayLimit.async_wait([shared](const boost::system::error_code& error) {
            if (error) return;
            shared->cause = DisconnectCause::ClientTimeout;
            shared->Shut();
        });
    });
}

void WebSocketLink::KeepOpen() {
    asio::post(shared_->io, [shared = shared_.get()] { shared->awayLimit.cancel(); });
}

std::optional<WebSocketLink::Event> WebSocketLink::Next() {
    std::lock_guard lock(shared_->mutex);
    if (shared_->events.empty()) return std::nullopt;
    Event event = std::move(shared_->events.front());
    shared_->events.pop_front();
    shared_->heldBytes -= event.bytes;
    return event;
}

bool WebSocketLink::IsOpen() const { return shared_->open; }

int WebSocketLink::RoundTripMs() const { return shared_->roundTripMs; }

double WebSocketLink::ServerTime() const {
    // Read before serverTime, which Consume stores first: a non-zero stamp means there is a time
    // to go with it. 0 means no pong with a time has come yet.
    const Clock::rep takenAt = shared_->serverTimeTakenAt;
    if (takenAt == 0) return 0;
    const auto since = Clock::now() - Clock::time_point(Clock::duration(takenAt));
    return shared_->serverTime + std::chrono::duration<double>(since).count();
}

}  // namespace dravelin
