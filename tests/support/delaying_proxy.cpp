/*
 * Relays TCP bytes between clients and one server and holds them back on the way. Each accepted
 * client gets its own connection to the server and two pipes, one for each direction, which share
 * both sockets. A pipe goes on reading while earlier chunks wait for their time, so the delay adds
 * latency without stopping the flow. Once the constructor has returned, the handlers run on the
 * proxy's single thread, so they share sockets and the random generator without locks.
 */
#include "support/delaying_proxy.h"

#include <array>
#include <deque>
#include <random>
#include <stdexcept>
#include <thread>

#include <boost/asio.hpp>

namespace dravelin {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

constexpr std::size_t kChunkBytes = 16 << 10;

struct Connection {
    tcp::socket client, server;

    explicit Connection(asio::io_context& io) : client(io), server(io) {}

    // Closing cancels the pending reads and writes of both pipes. The errors are dropped because
    // either pipe may get here after the other, with the sockets closed already.
    void Close() {
        error_code ignored;
        client.close(ignored);
        server.close(ignored);
    }
};

/// One direction of one connection: each chunk read from `from` is written to `to` once it is
/// due, in the order in which it came.
class Pipe : public std::enable_shared_from_this<Pipe> {
public:
    Pipe(std::shared_ptr<Connection> connection, bool upstream, DelayingProxy::Delay delay,
         std::mt19937& random)
        : connection_(std::move(connection)),
          from_(upstream ? connection_->client : connection_->server),
          to_(upstream ? connection_->server : connection_->client),
          delay_(delay),
          random_(random),
          timer_(from_.get_executor()) {}

    void Start() { Read(); }

private:
    struct Chunk {
        Clock::time_point due;
        std::string bytes;
    };

    // The handlers hold the pipe through shared_from_this, as nothing else owns it: with no read,
    // wait or write pending, it is destroyed.
    void Read() {
        from_.async_read_some(asio::buffer(buffer_),
                              [self = shared_from_this()](error_code error, std::size_t size) {
                                  self->OnRead(error, size);
                              });
    }

    void OnRead(error_code error, std::size_t size) {
        if (error) {
            readEnded_ = true;
            if (queue_.empty()) PassOnTheEnd();
            return;
        }
        queue_.push_back({DueTime(), std::string(buffer_.data(), size)});
        // A queue of one had nothing waiting, so this chunk must start the timer. Otherwise the
        // write handler gets to it in turn; a second wait would let two writes overlap on one
        // socket.
        if (queue_.size() == 1) WaitForTheFront();
        Read();
    }

    /// Never before the chunk ahead of it, so that the jitter cannot reorder the bytes.
    Clock::time_point DueTime() {
        std::uniform_int_distribution<long> jitter(0, delay_.jitter.count());
        const auto due = Clock::now() + delay_.fixed + std::chrono::milliseconds(jitter(random_));
        // With a fixed 150 ms, chunks read at 0 and 20 ms that draw 50 and 10 would be due at 200
        // and 180; the second is held until 200.
        lastDue_ = std::max(lastDue_, due);
        return lastDue_;
    }

    void WaitForTheFront() {
        timer_.expires_at(queue_.front().due);
        timer_.async_wait([self = shared_from_this()](error_code error) {
            if (!error) self->WriteTheFront();
        });
    }

    void WriteTheFront() {
        // The buffer points into the front chunk, so that chunk is popped after the write has
        // ended. Adding chunks at the back of a deque does not move it.
        asio::async_write(to_, asio::buffer(queue_.front().bytes),
                          [self = shared_from_this()](error_code error, std::size_t) {
                              if (error) return self->connection_->Close();
                              self->queue_.pop_front();
                              if (!self->queue_.empty()) return self->WaitForTheFront();
                              if (self->readEnded_) self->PassOnTheEnd();
                          });
    }

    /// The sockets close once neither direction holds the connection any longer.
    void PassOnTheEnd() {
        // Shuts down the sending side alone, so the other direction can still deliver what it has
        // queued.
        error_code ignored;
        to_.shutdown(tcp::socket::shutdown_send, ignored);
    }

    std::shared_ptr<Connection> connection_;
    tcp::socket& from_;
    tcp::socket& to_;
    DelayingProxy::Delay delay_;
    std::mt19937& random_;
    asio::steady_timer timer_;
    std::array<char, kChunkBytes> buffer_{};
    std::deque<Chunk> queue_;
    Clock::time_point lastDue_{};
    bool readEnded_ = false;
};

tcp::endpoint EndpointOf(const std::string& url) {
    const auto colon = url.rfind(':');
    const auto host = url.rfind('/', colon);
    if (colon == std::string::npos || host == std::string::npos) {
        throw std::invalid_argument("Not a server address: " + url);
    }
    return {asio::ip::make_address(url.substr(host + 1, colon - host - 1)),
            static_cast<unsigned short>(std::stoi(url.substr(colon + 1)))};
}

}  // namespace

struct DelayingProxy::Running {
    asio::io_context io;
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    tcp::endpoint server;
    Delay delay;
    // Only the proxy's one thread draws from it.
    std::mt19937 random{1};
    std::thread thread;

    void Accept() {
        auto connection = std::make_shared<Connection>(io);
        acceptor.async_accept(connection->client, [this, connection](error_code error) {
            if (error) return;
            connection->server.async_connect(server, [this, connection](error_code failed) {
                if (failed) return connection->Close();
                for (const bool upstream : {true, false}) {
                    std::make_shared<Pipe>(connection, upstream, delay, random)->Start();
                }
            });
            Accept();
        });
    }
};

DelayingProxy::DelayingProxy(const std::string& serverUrl, Delay delay)
    : running_(std::make_unique<Running>()) {
    running_->server = EndpointOf(serverUrl);
    running_->delay = delay;
    // An accept must be pending before the thread starts, since run returns at once when it has no
    // work.
    running_->Accept();
    url_ = "http://127.0.0.1:" + std::to_string(running_->acceptor.local_endpoint().port());
    running_->thread = std::thread([running = running_.get()] { running->io.run(); });
}

DelayingProxy::~DelayingProxy() {
    // Stopping does not wait for open connections. The join has to come before Running is
    // destroyed, because the thread still uses it.
    running_->io.stop();
    running_->thread.join();
}

}  // namespace dravelin
