#include "server/net/http_server.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/core.h>

#include "protocol/socket_limits.h"
#include "server/core/shares.h"
#include "server/net/open_files.h"
#include "server/net/peer_address.h"
#include "server/net/request_reading.h"
#include "server/net/seats.h"
#include "server/net/shared_body.h"
#include "server/net/unsent_bytes.h"

namespace dravelin::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

/// Fewer when the process may not open as many files.
constexpr int kMaxConnections = 2048;
constexpr int kMaxConnectionsOfPeer = 128;
constexpr auto kLingerTime = 2s;
constexpr auto kAcceptRetryTime = 50ms;
constexpr std::size_t kMaxFrameBytes = kMaxSocketFrameBytes;
constexpr std::size_t kMaxUnsentBytes = 1 << 20;
/// Below the cut, so that what others send cannot drop a reader: only its own answers can.
constexpr std::size_t kMaxUnsentFromOthers = kMaxUnsentBytes / 2;
/// What a WebSocket connection keeps of its read buffer between frames.
constexpr std::size_t kKeptReadBytes = 16 << 10;
constexpr int kMaxFramesPerSecond = 240;
/// For the closing handshake, after which the connection is cut.
constexpr auto kCloseTime = 2s;

/// Bodies larger than small ones share a budget, so that connections that all send large ones
/// at once neither fill the memory nor keep the network's threads parsing.
constexpr std::size_t kMaxSmallBodyBytes = 16 << 10;
constexpr int kMaxLargeBodies = 64;
constexpr int kMaxLargeBodiesOfPeer = 4;
constexpr auto kBodyWaitStep = 100ms;

/// Answers larger than small ones count while they wait to be sent, unless their bytes are shared
/// (as hosted files are), so that connections that never read them cannot fill the memory.
constexpr std::size_t kMaxSmallAnswerBytes = 16 << 10;
constexpr std::size_t kMaxUnsentAnswerBytes = 64 << 20;
constexpr std::size_t kMaxUnsentAnswerBytesOfPeer = 4 << 20;
/// A WebSocket's unsent frames past a small answer's size count in the same budget, taken in
/// steps of this size, so that many connections that do not read hold no more than large answers.
constexpr std::size_t kUnsentFramesStep = kMaxSmallAnswerBytes;

struct ConnectionSetting {
    const HttpServer::Handler& handler;
    const HttpServer::Upgrade& upgrade;
    std::chrono::milliseconds timeLimit, requestTime, socketIdleTime;
    std::string peer;
    /// Whose X-Forwarded-For names the client.
    bool isProxy = false;
    const std::string& proxy;
    Seats& seats;
    Shares& largeBodies;
    UnsentBytes& unsentAnswers;
    std::shared_ptr<Seats::Seat> seat;
};

using TlsStream = beast::ssl_stream<beast::tcp_stream>;

/// Cuts the connection on its own thread, unless it has gone.
template <class Connection>
Seats::Cut CutFrom(std::weak_ptr<Connection> connection, auto executor,
                   void (Connection::*cut)() = &Connection::Cut) {
    return [connection = std::move(connection), executor, cut] {
        if (connection.expired()) return false;
        asio::post(executor, [connection, cut] {
            if (auto alive = connection.lock()) ((*alive).*cut)();
        });
        return true;
    };
}

/// A WebSocket after its upgrade. It bounds the size and the rate of frames, the idle time and the
/// frames that wait to be sent, and hands what comes to its session.
template <class Stream>
class SocketConnection : public SocketPeer,
                         public std::enable_shared_from_this<SocketConnection<Stream>> {
public:
    SocketConnection(Stream stream, ConnectionSetting setting, std::string peer)
        : ws_(std::move(stream)),
          setting_(std::move(setting)),
          peer_(std::move(peer)),
          closeTimer_(ws_.get_executor()),
          stallTimer_(ws_.get_executor()) {}

    void Accept(http::request<http::string_body> message, const HttpServer::SessionMaker& make) {
        beast::get_lowest_layer(ws_).expires_never();
        ws_.set_option(websocket::stream_base::timeout{setting_.timeLimit, setting_.socketIdleTime,
                                                       /*keep_alive_pings=*/false});
        ws_.read_message_max(kMaxFrameBytes);
        ws_.binary(true);
        // The stream that holds the callback lives no longer than this connection.
        ws_.control_callback([this](websocket::frame_type, beast::string_view payload) {
            OnControlFrame(payload.size());
        });
        setting_.seats.CanCut(*setting_.seat, CutFrom(this->weak_from_this(), ws_.get_executor()));
        // Once the budget of unsent bytes is all taken, one whose frame has waited longest to go
        // is cut to make room, as one that falls behind.
        holder_ = std::make_shared<UnsentBytes::Holder>(
            CutFrom(this->weak_from_this(), ws_.get_executor(), &SocketConnection::FallBehind));
        session_ = make(*this);
        ws_.async_accept(message, [self = this->shared_from_this()](error_code error) {
            if (error) return self->End();
            self->NoteUse();
            self->Read();
        });
    }

    void Send(Frame frame) override { HandOver(std::move(frame)); }

    bool Offer(Frame frame) override {
        if (pending_.load() + frame->size() > kMaxUnsentFromOthers) return false;
        HandOver(std::move(frame));
        return true;
    }

    void Close() override { HandOver(nullptr); }

    const std::string& Address() const override { return peer_; }

    /// Without a word: the pending read then ends the connection.
    void Cut() {
        error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    /// The reader takes too little of what is sent to it, and its service is told so.
    void FallBehind() {
        fellBehind_ = true;
        Cut();
    }

private:
    /// From any thread: frames go out in the order in which they were handed over, and null
    /// closes after them.
    void HandOver(Frame frame) {
        if (frame) pending_ += frame->size();
        bool isFirst = false;
        {
            const std::lock_guard lock(outboxMutex_);
            outbox_.push_back(std::move(frame));
            isFirst = !flushPosted_;
            flushPosted_ = true;
        }
        if (!isFirst) return;
        SendsAfterward::Wake([self = this->shared_from_this()] {
            asio::post(self->ws_.get_executor(), [self] { self->Flush(); });
        });
    }

    void Flush() {
        std::vector<Frame> frames;
        {
            const std::lock_guard lock(outboxMutex_);
            frames.swap(outbox_);
            flushPosted_ = false;
        }
        for (Frame& frame : frames) frame ? Queue(std::move(frame)) : CloseAfterQueue();
    }

    void Queue(Frame frame) {
        if (ended_ || closeAsked_) {
            pending_ -= frame->size();
            return;
        }
        unsent_ += frame->size();
        if (unsent_ > kMaxUnsentBytes || !HoldUnsentInBudget()) return FallBehind();
        queue_.push_back(std::move(frame));
        if (queue_.size() == 1) WriteNext();
    }

    /// False when the budget of the address, or of all, has no room for what waits unsent.
    bool HoldUnsentInBudget() {
        while (unsent_ > kMaxSmallAnswerBytes + budget_.size() * kUnsentFramesStep) {
            auto share = setting_.unsentAnswers.Take(peer_, kUnsentFramesStep, holder_);
            if (!share) return false;
            budget_.push_back(std::move(share));
        }
        return true;
    }

    void GiveBackUnsentBudget() {
        while (!budget_.empty() &&
               unsent_ <= kMaxSmallAnswerBytes + (budget_.size() - 1) * kUnsentFramesStep) {
            budget_.pop_back();
        }
    }

    void CloseAfterQueue() {
        if (ended_ || closeAsked_) return;
        closeAsked_ = true;
        closeTimer_.expires_after(kCloseTime);
        closeTimer_.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error) self->Cut();
        });
        if (queue_.empty()) CloseNow();
    }

    void Read() {
        ws_.async_read(in_, [self = this->shared_from_this()](error_code error, std::size_t) {
            self->OnRead(error);
        });
    }

    void OnRead(error_code error) {
        if (error) return End();
        NoteUse();
        if (!closeAsked_) {
            Hand(std::string_view(static_cast<const char*>(in_.data().data()), in_.size()));
        }
        in_.consume(in_.size());
        // A connection keeps no room for a large frame after it: many idle ones would hold it all.
        if (in_.capacity() > kKeptReadBytes) in_.shrink_to_fit();
        Read();
    }

    void Hand(std::string_view bytes) {
        if (!CountFrame()) return Fail(BackendError::kTooManyAttempts);
        if (!ws_.got_binary()) return Fail(BackendError::kInvalidRequest);
        session_->OnFrame(bytes);
    }

    /// Pings and the other frames that the stream answers by itself count as any frame does. A
    /// flood of them is cut at once, without a word, as a frame too large is: the stream would
    /// answer its pings for as long as a closing handshake takes.
    void OnControlFrame(std::size_t bytes) {
        if (closeAsked_ || ended_) return;
        if (!CountFrame()) return Cut();
        NoteUse();
        if (session_) session_->OnControlFrame(bytes);
    }

    void NoteUse() { setting_.seat->NoteUse(Seats::Use::kWebSocket); }

    /// False once the frames of this second pass the rate that a client may send.
    bool CountFrame() {
        const auto now = std::chrono::steady_clock::now();
        if (now - secondStart_ >= 1s) {
            secondStart_ = now;
            framesThisSecond_ = 0;
        }
        return ++framesThisSecond_ <= kMaxFramesPerSecond;
    }

    void Fail(int code) {
        Frame error = ErrorFrame(code);
        pending_ += error->size();
        Queue(std::move(error));
        CloseAfterQueue();
    }

    void WriteNext() {
        // A reader that takes nothing of a frame for as long as a connection may be silent
        // does not read at all; one that reads slowly goes on.
        stallTimer_.expires_after(setting_.socketIdleTime);
        stallTimer_.async_wait([self = this->shared_from_this()](error_code error) {
            if (!error) self->FallBehind();
        });
        holder_->NoteSending();
        ws_.async_write(asio::buffer(*queue_.front()),
                        [self = this->shared_from_this()](error_code error, std::size_t) {
                            self->OnWritten(error);
                        });
    }

    void OnWritten(error_code error) {
        if (error) return Cut();
        NoteUse();
        unsent_ -= queue_.front()->size();
        pending_ -= queue_.front()->size();
        queue_.pop_front();
        GiveBackUnsentBudget();
        stallTimer_.cancel();
        if (!queue_.empty()) return WriteNext();
        if (closeAsked_) CloseNow();
    }

    void CloseNow() {
        ws_.async_close(websocket::close_code::normal,
                        [self = this->shared_from_this()](error_code error) {
                            if (error) self->Cut();
                        });
    }

    void End() {
        if (ended_) return;
        ended_ = true;
        closeTimer_.cancel();
        stallTimer_.cancel();
        Cut();
        budget_.clear();
        if (session_) session_->OnClosed(fellBehind_ ? SocketEnd::kFellBehind : SocketEnd::kGone);
        // The frames stay until the connection goes, since a write may still refer to one.
        session_.reset();
    }

    websocket::stream<Stream> ws_;
    ConnectionSetting setting_;
    /// The client's, which a trusted proxy may have named.
    std::string peer_;
    std::mutex outboxMutex_;
    std::vector<Frame> outbox_;
    bool flushPosted_ = false;
    std::shared_ptr<SocketSession> session_;
    beast::flat_buffer in_;
    std::deque<Frame> queue_;
    std::size_t unsent_ = 0;
    std::shared_ptr<UnsentBytes::Holder> holder_;
    /// The shares of the budget of unsent bytes that the queue holds.
    std::vector<std::shared_ptr<void>> budget_;
    /// What was handed over and is not written yet, read from any thread.
    std::atomic<std::size_t> pending_ = 0;
    asio::steady_timer closeTimer_;
    /// Runs while a frame is being written.
    asio::steady_timer stallTimer_;
    std::chrono::steady_clock::time_point secondStart_;
    int framesThisSecond_ = 0;
    bool closeAsked_ = false, ended_ = false, fellBehind_ = false;
};

/// Lives as long as a read, a write or a response is pending.
template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, ConnectionSetting setting)
        : stream_(std::move(stream)), setting_(std::move(setting)) {}

    void Start() {
        setting_.seats.CanCut(*setting_.seat,
                              CutFrom(this->weak_from_this(), stream_.get_executor()));
        if constexpr (std::same_as<Stream, TlsStream>) {
            Tcp().expires_after(setting_.timeLimit);
            stream_.async_handshake(asio::ssl::stream_base::server, Then(&Connection::Read));
        } else {
            Read({});
        }
    }

    /// Pending reads and writes then end it.
    void Cut() {
        error_code ignored;
        Tcp().socket().close(ignored);
        bodyWait_.cancel();
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }

    auto Then(void (Connection::*step)(error_code)) {
        return [self = this->shared_from_this(), step](error_code error, auto...) {
            ((*self).*step)(error);
        };
    }

    // A connection may wait long for its next request, but once that has begun it must come
    // whole within the request time.
    void Read(error_code error) {
        if (error) return;
        largeBody_.reset();
        unsentAnswer_.reset();
        StartRequest(parser_);
        if (buffer_.size() > 0) return OnFirstBytes({});
        Tcp().expires_after(setting_.timeLimit);
        stream_.async_read_some(
            buffer_.prepare(kMaxHeaderBytes),
            [self = this->shared_from_this()](error_code error, std::size_t bytes) {
                self->buffer_.commit(bytes);
                self->OnFirstBytes(error);
            });
    }

    void OnFirstBytes(error_code error) {
        if (error) return OnRead(error);
        Tcp().expires_after(std::min(setting_.requestTime, setting_.timeLimit));
        http::async_read_header(stream_, buffer_, *parser_, Then(&Connection::OnHeader));
    }

    void OnHeader(error_code error) {
        if (error) return OnRead(error);
        peer_ = setting_.peer;
        if (setting_.isProxy) {
            const std::string forwarded = ForwardedClient(*parser_, setting_.proxy);
            if (!forwarded.empty()) peer_ = forwarded;
            if (!forwarded.empty() && !setting_.seats.GiveTo(*setting_.seat, forwarded)) {
                return Refuse({BackendError::kTooManyAttempts, "Too many connections"});
            }
        }
        const auto length = parser_->content_length();
        const bool isLarge = parser_->chunked() || (length && *length > kMaxSmallBodyBytes);
        bodyWaitEnd_ = std::chrono::steady_clock::now() + setting_.requestTime;
        isLarge ? ReadLargeBody({}) : ReadBody();
    }

    // Rather than refused and sent again at once, a large body waits for its turn unread, and is
    // refused only once the request time is over.
    void ReadLargeBody(error_code error) {
        if (error) return;
        largeBody_ = setting_.largeBodies.Take(peer_);
        if (largeBody_) return ReadBody();
        if (std::chrono::steady_clock::now() >= bodyWaitEnd_) {
            return Refuse({BackendError::kUnavailable, "The server is busy"});
        }
        bodyWait_.expires_after(kBodyWaitStep);
        bodyWait_.async_wait(Then(&Connection::ReadLargeBody));
    }

    void ReadBody() { http::async_read(stream_, buffer_, *parser_, Then(&Connection::OnRead)); }

    void OnRead(error_code error) {
        if (const auto refusal = RefusalOfRead(error)) return Refuse(*refusal);
        if (!error) HandOver(parser_->release());
    }

    void HandOver(RequestMessage message) {
        setting_.seat->NoteUse(Seats::Use::kRequests);
        if (const auto refusal = RefusalOfMethod(message)) return Refuse(*refusal);
        keepAlive_ = message.keep_alive();
        const bool isPost = message.method() == http::verb::post;
        if (!isPost && websocket::is_upgrade(message) && setting_.upgrade) {
            if (auto make = setting_.upgrade(PathOf(message))) {
                return std::make_shared<SocketConnection<Stream>>(std::move(stream_), setting_,
                                                                  peer_)
                    ->Accept(std::move(message), make);
            }
        }
        setting_.handler(RequestOf(message, peer_), Responder());
    }

    Respond Responder() {
        return [self = this->shared_from_this(),
                executor = stream_.get_executor()](HttpResponse response) mutable {
            asio::post(executor,
                       [self = std::move(self), response = std::move(response)]() mutable {
                           self->Write(std::move(response));
                       });
        };
    }

    void Refuse(const BackendError& error) {
        keepAlive_ = false;
        Write(ErrorResponse(error));
    }

    void Write(HttpResponse response) {
        largeBody_.reset();
        SharedBody::value_type body = BodyToSend(response);
        response_ = {};
        response_.result(response.status);
        response_.set(http::field::content_type, response.contentType);
        response_.set(http::field::cache_control, "no-store");
        response_.keep_alive(keepAlive_);
        response_.body() = std::move(body);
        response_.prepare_payload();
        Tcp().expires_after(setting_.timeLimit);
        http::async_write(stream_, response_, Then(&Connection::OnWritten));
    }

    void OnWritten(error_code error) {
        if (!error) setting_.seat->NoteUse(Seats::Use::kRequests);
        keepAlive_ ? Read(error) : Close(error);
    }

    /// A large answer of its own counts until it is sent; one for which there is no room is
    /// refused as when the server is busy, and the connection ends after the refusal.
    SharedBody::value_type BodyToSend(HttpResponse& response) {
        if (response.sharedBody) return std::move(response.sharedBody);
        if (response.body.size() > kMaxSmallAnswerBytes) {
            if (!holder_) {
                holder_ = std::make_shared<UnsentBytes::Holder>(
                    CutFrom(this->weak_from_this(), stream_.get_executor()));
            }
            holder_->NoteSending();
            unsentAnswer_ = setting_.unsentAnswers.Take(peer_, response.body.size(), holder_);
            if (!unsentAnswer_) {
                keepAlive_ = false;
                response = ErrorResponse({BackendError::kUnavailable, "The server is busy"});
            }
        }
        return std::make_shared<const std::string>(std::move(response.body));
    }

    // Closing with input unread would reset the connection, and the answer could be lost.
    void Close(error_code error) {
        unsentAnswer_.reset();
        if (!error) Tcp().socket().shutdown(tcp::socket::shutdown_send, error);
        Tcp().expires_after(kLingerTime);
        DiscardInput(error);
    }

    void DiscardInput(error_code error) {
        if (error) return;
        buffer_.clear();
        Tcp().async_read_some(buffer_.prepare(kMaxHeaderBytes), Then(&Connection::DiscardInput));
    }

    Stream stream_;
    ConnectionSetting setting_;
    beast::flat_buffer buffer_{kMaxReadBufferBytes};
    std::optional<RequestParser> parser_;
    http::response<SharedBody> response_;
    bool keepAlive_ = false;
    /// Whose request it is; behind a proxy, that changes from one request to the next.
    std::string peer_;
    std::shared_ptr<void> largeBody_;
    std::shared_ptr<UnsentBytes::Holder> holder_;
    std::shared_ptr<void> unsentAnswer_;
    asio::steady_timer bodyWait_{stream_.get_executor()};
    std::chrono::steady_clock::time_point bodyWaitEnd_;
};

std::optional<asio::ssl::context> LoadTls(const ListenOptions& options) {
    if (options.certificateChain.empty()) return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    error_code error;
    tls.use_certificate_chain_file(options.certificateChain, error);
    if (!error) tls.use_private_key_file(options.privateKey, asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("cannot load the certificate and key: " + error.message());
    return tls;
}

}  // namespace

class HttpServer::Listener {
public:
    explicit Listener(const ListenOptions& options)
        : timeLimit_(options.timeLimit),
          requestTime_(options.requestTime),
          socketIdleTime_(options.socketIdleTime),
          trustedProxy_(TrustedProxy(options.trustedProxy)),
          trustedProxyText_(options.trustedProxy),
          tls_(LoadTls(options)) {
        for (int i = 0; i < std::max(options.threads, 1); ++i) {
            workers_.push_back(std::make_unique<asio::io_context>(1));
            busy_.push_back(asio::make_work_guard(*workers_.back()));
        }
        const tcp::endpoint address = Resolve(options);
        if (!tls_ && !options.insecure && !address.address().is_loopback()) {
            throw std::runtime_error(
                "serving other machines needs --tls-cert and --tls-key, or else --insecure");
        }
        try {
            acceptor_ = tcp::acceptor(context_, address);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", options.host,
                                                 options.port, error.code().message()));
        }
        const bool needsBrackets = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}", tls_ ? "https" : "http",
                          needsBrackets ? "[" + options.host + "]" : options.host,
                          acceptor_.local_endpoint().port());
    }

    void Start(Handler handler, Upgrade upgrade) {
        handler_ = std::move(handler);
        upgrade_ = std::move(upgrade);
        Accept();
        runners_.emplace_back([this] { context_.run(); });
        for (auto& worker : workers_) runners_.emplace_back([&worker] { worker->run(); });
    }

    void Post(std::function<void()> work) { asio::post(context_, std::move(work)); }

    void Stop() {
        context_.stop();
        for (auto& worker : workers_) worker->stop();
        for (std::thread& thread : runners_) {
            if (thread.joinable()) thread.join();
        }
        runners_.clear();
    }

    std::string url;

private:
    tcp::endpoint Resolve(const ListenOptions& options) {
        error_code error;
        const auto literal = asio::ip::make_address(options.host, error);
        if (!error) return {literal, options.port};
        const auto found =
            tcp::resolver(context_).resolve(options.host, std::to_string(options.port), error);
        if (error) throw std::runtime_error("unknown host " + options.host);
        return *found.begin();
    }

    void Accept() {
        // Each connection keeps to one thread, which it shares with others.
        asio::io_context& worker = *workers_[accepted_++ % workers_.size()];
        acceptor_.async_accept(worker, [this](error_code error, tcp::socket socket) {
            if (!error) {
                Admit(std::move(socket));
                return Accept();
            }
            // As when the process is out of file descriptors.
            retry_.expires_after(kAcceptRetryTime);
            retry_.async_wait([this](error_code) { Accept(); });
        });
    }

    void Admit(tcp::socket socket) {
        error_code error;
        const auto address = Unmapped(socket.remote_endpoint(error).address());
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (error) return;
        ConnectionSetting setting{.handler = handler_,
                                  .upgrade = upgrade_,
                                  .timeLimit = timeLimit_,
                                  .requestTime = requestTime_,
                                  .socketIdleTime = socketIdleTime_,
                                  .peer = PeerOf(address.to_string()),
                                  .isProxy = trustedProxy_ && address == *trustedProxy_,
                                  .proxy = trustedProxyText_,
                                  .seats = seats_,
                                  .largeBodies = largeBodies_,
                                  .unsentAnswers = unsentAnswers_};
        setting.seat = seats_.Take(setting.peer, setting.isProxy);
        if (!setting.seat) return;

        beast::tcp_stream stream(std::move(socket));
        if (tls_) return Serve(TlsStream(std::move(stream), *tls_), std::move(setting));
        Serve(std::move(stream), std::move(setting));
    }

    static std::optional<asio::ip::address> TrustedProxy(const std::string& text) {
        if (text.empty()) return std::nullopt;
        error_code error;
        const auto address = asio::ip::make_address(text, error);
        if (error) throw std::runtime_error("the trusted proxy is no address: " + text);
        return Unmapped(address);
    }

    /// An IPv4 client of a dual-stack socket comes as IPv6.
    static asio::ip::address Unmapped(const asio::ip::address& address) {
        if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address;
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }

    template <class Stream>
    static void Serve(Stream stream, ConnectionSetting setting) {
        std::make_shared<Connection<Stream>>(std::move(stream), std::move(setting))->Start();
    }

    // What connections refer to comes before the context, which owns them.
    std::chrono::milliseconds timeLimit_, requestTime_, socketIdleTime_;
    std::optional<asio::ip::address> trustedProxy_;
    std::string trustedProxyText_;
    std::optional<asio::ssl::context> tls_;
    Handler handler_;
    Upgrade upgrade_;
    Seats seats_{ConnectionsWithin(OpenFileLimit(), kMaxConnections), kMaxConnectionsOfPeer};
    Shares largeBodies_{kMaxLargeBodies, kMaxLargeBodiesOfPeer};
    UnsentBytes unsentAnswers_{kMaxUnsentAnswerBytes, kMaxUnsentAnswerBytesOfPeer};
    /// One thread each, for the connections. A pending accept holds a socket of one of them, so
    /// they outlive the context that accepts.
    std::vector<std::unique_ptr<asio::io_context>> workers_;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> busy_;
    /// Accepts, and runs what is posted.
    asio::io_context context_{1};
    tcp::acceptor acceptor_{context_};
    asio::steady_timer retry_{context_};
    std::size_t accepted_ = 0;
    std::vector<std::thread> runners_;
};

HttpServer::HttpServer(const ListenOptions& options)
    : listener_(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(Handler handler, Upgrade upgrade) {
    listener_->Start(std::move(handler), std::move(upgrade));
}

void HttpServer::Post(std::function<void()> work) { listener_->Post(std::move(work)); }

void HttpServer::Stop() { listener_->Stop(); }

const std::string& HttpServer::Url() const { return listener_->url; }

}  // namespace dravelin::server
