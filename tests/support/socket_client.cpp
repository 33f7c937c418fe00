/*
 * Runs a WebSocket connection on a background thread while callers use blocking or posting
 * methods. Sends, pings, kills and resumes are posted to the io_context, so once the thread runs,
 * only it touches the stream and `unsent`, which therefore needs no lock. Received messages go the
 * other way, into `inbox` under `mutex`, and `changed` wakes whoever waits in `Next` or `Ends`.
 * The constructor connects and shakes hands before that thread starts.
 */
#include "support/socket_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace dravelin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;

constexpr int kStalledReceiveBuffer = 4096;
constexpr int kNarrowSegmentBytes = 1024;
using SegmentSize = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_MAXSEG>;

}  // namespace

// The handlers and the thread hold a raw pointer to this, so it must outlive the thread; the
// destructor joins before `parts_` goes.
struct SocketClient::Parts {
    asio::io_context io;
    /// Keeps it running while nothing is read.
    asio::executor_work_guard<asio::io_context::executor_type> busy = asio::make_work_guard(io);
    websocket::stream<tcp::socket> ws{io};
    beast::flat_buffer in;
    enum class Kind { Binary, Text, Ping };
    std::deque<std::pair<std::string, Kind>> unsent;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Json> inbox;
    bool ended = false;
    std::atomic<int> pongs = 0;

    // Each successful read starts the next, until an error sets `ended`. Beast allows one read at
    // a time on a stream, so this must not be called while the loop runs.
    void Read() {
        ws.async_read(in, [this](beast::error_code error, std::size_t) {
            const std::lock_guard lock(mutex);
            if (error) {
                ended = true;
            } else {
                const auto* bytes = static_cast<const std::uint8_t*>(in.data().data());
                // With exceptions off, bytes that are not MessagePack arrive as a discarded value
                // instead of throwing on the io thread.
                inbox.push_back(Json::from_msgpack(bytes, bytes + in.size(), true, false));
                in.consume(in.size());
            }
            changed.notify_all();
            // The mutex is still held, but async_read does not run its handler inside this call,
            // so it is not locked twice.
            if (!error) Read();
        });
    }

    void Queue(std::string bytes, Kind kind) {
        asio::post(io, [this, bytes = std::move(bytes), kind]() mutable {
            unsent.emplace_back(std::move(bytes), kind);
            // The entry being written stays at the front, so a size of one means that no write is
            // under way. With more, the running write's handler gets to this one.
            if (unsent.size() == 1) WriteNext();
        });
    }

    void WriteNext() {
        const auto written = [this](beast::error_code error, std::size_t = 0) {
            unsent.pop_front();
            if (!error && !unsent.empty()) WriteNext();
        };
        // asio::buffer points into this entry without copying it, so only the handler may pop it;
        // appending to a deque leaves the reference valid.
        const auto& [bytes, kind] = unsent.front();
        if (kind == Kind::Ping) return ws.async_ping(websocket::ping_data(bytes), written);
        ws.binary(kind == Kind::Binary);
        ws.async_write(asio::buffer(bytes), written);
    }
};

SocketClient::SocketClient(const std::string& serverUrl, const std::string& path, Options options)
    : parts_(std::make_unique<Parts>()) {
    const std::string hostAndPort = serverUrl.substr(serverUrl.find("://") + 3);
    const std::size_t colon = hostAndPort.rfind(':');
    const std::string host = hostAndPort.substr(0, colon);
    const auto port = static_cast<std::uint16_t>(std::stoi(hostAndPort.substr(colon + 1)));
    tcp::socket& socket = parts_->ws.next_layer();
    // Opened by hand, since the buffer and segment sizes must be set before connecting to shape
    // what TCP announces in its handshake.
    socket.open(tcp::v4());
    if (options.stalls) {
        socket.set_option(asio::socket_base::receive_buffer_size(kStalledReceiveBuffer));
    }
    socket.set_option(tcp::no_delay(true));
    if (options.narrow) socket.set_option(SegmentSize(kNarrowSegmentBytes));
    if (!options.sourceAddress.empty()) {
        socket.bind({asio::ip::make_address(options.sourceAddress), 0});
    }
    socket.connect({asio::ip::make_address(host), port});
    parts_->ws.handshake(host, path);
    parts_->ws.binary(true);
    // Beast calls this from within a read on the io thread, while `Pongs` may be called from
    // another, hence the atomic count.
    parts_->ws.control_callback([parts = parts_.get()](websocket::frame_type kind, auto) {
        if (kind == websocket::frame_type::pong) ++parts->pongs;
    });
    if (!options.stalls) parts_->Read();
    parts_->thread = std::thread([parts = parts_.get()] { parts->io.run(); });
}

SocketClient::~SocketClient() {
    Kill();
    // The work guard would keep `run` going for good, so the context must be stopped before the
    // join.
    parts_->io.stop();
    parts_->thread.join();
}

void SocketClient::Send(const Json& message) {
    std::string bytes;
    Json::to_msgpack(message, bytes);
    parts_->Queue(std::move(bytes), Parts::Kind::Binary);
}

void SocketClient::SendBytes(std::string_view bytes, bool binary) {
    parts_->Queue(std::string(bytes), binary ? Parts::Kind::Binary : Parts::Kind::Text);
}

void SocketClient::Ping(std::string_view payload) {
    parts_->Queue(std::string(payload), Parts::Kind::Ping);
}

Json SocketClient::Next(std::chrono::milliseconds wait) {
    std::unique_lock lock(parts_->mutex);
    // Only the inbox counts here: messages received before the connection ended still come out,
    // and its end does not shorten the wait.
    if (!parts_->changed.wait_for(lock, wait, [&] { return !parts_->inbox.empty(); })) return {};
    Json message = std::move(parts_->inbox.front());
    parts_->inbox.pop_front();
    return message;
}

Json SocketClient::NextOf(std::string_view op, std::chrono::milliseconds wait) {
    const auto end = std::chrono::steady_clock::now() + wait;
    // All tries share one deadline: if another message comes after 1000 of 3000 ms, 2000 remain.
    // Messages passed over are dropped, and a `wait` of zero does not look at the inbox.
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
        Json message = Next(std::chrono::duration_cast<std::chrono::milliseconds>(end - now));
        if (message.is_object() && message["op"] == op) return message;
    }
    return {};
}

// Only a failed read sets `ended`, so a client that is not reading waits in vain, while a `Kill`
// during a read counts as an end too.
bool SocketClient::Ends(std::chrono::milliseconds wait) {
    std::unique_lock lock(parts_->mutex);
    return parts_->changed.wait_for(lock, wait, [&] { return parts_->ended; });
}

int SocketClient::Pongs() const { return parts_->pongs; }

void SocketClient::Kill() {
    asio::post(parts_->io, [parts = parts_.get()] {
        beast::error_code ignored;
        parts->ws.next_layer().close(ignored);
    });
}

void SocketClient::Resume() {
    asio::post(parts_->io, [parts = parts_.get()] { parts->Read(); });
}

// The arguments are packed on their own and nested as a binary value, so a receiver unpacks twice,
// as `ArgsOf` does for the inner part.
Json RpcMessage(std::string_view method, std::string_view target, const Json& values, int view) {
    std::vector<std::uint8_t> args;
    Json::to_msgpack(values, args);
    return {{"op", "Rpc"},
            {"View", view},
            {"Method", method},
            {"Target", target},
            {"Args", Json::binary(std::move(args))}};
}

Json ArgsOf(const Json& rpc) {
    const auto& bytes = rpc["Args"].get_binary();
    return Json::from_msgpack(bytes.begin(), bytes.end());
}

}  // namespace dravelin
