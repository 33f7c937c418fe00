/*
 * Answers HTTP requests from a table of replies keyed by path, and records what was asked. An
 * accepted connection becomes a shared `Exchange`, which passes from the read to the lookup, the
 * delay and the write. These steps run on one background thread, and one mutex guards the table
 * and the record that callers share with it.
 */
#include "support/loopback_server.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace dravelin {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

/// One connection, which carries one request.
struct Exchange {
    explicit Exchange(tcp::socket accepted)
        : socket(std::move(accepted)), timer(socket.get_executor()) {}

    tcp::socket socket;
    asio::steady_timer timer;
    boost::beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

void Send(std::shared_ptr<Exchange> exchange, const LoopbackServer::Reply& reply) {
    auto& response = exchange->response;
    response.result(reply.status);
    response.keep_alive(false);
    if (!reply.location.empty()) response.set(http::field::location, reply.location);
    response.body() = reply.body;
    response.prepare_payload();
    exchange->timer.expires_after(reply.delay);
    // Each handler holds the exchange, so its socket and response outlive this call. The
    // connection closes when the last handler lets go.
    exchange->timer.async_wait([exchange](error_code) {
        http::async_write(exchange->socket, exchange->response,
                          [exchange](error_code, std::size_t) {});
    });
}

}  // namespace

struct LoopbackServer::State {
    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) Read(std::make_shared<Exchange>(std::move(socket)));
            // Queued again even after a failed accept, so that `run` does not run out of work.
            Accept();
        });
    }

    void Read(std::shared_ptr<Exchange> exchange) {
        http::async_read(exchange->socket, exchange->buffer, exchange->request,
                         [this, exchange](error_code error, std::size_t) {
                             if (!error) Send(exchange, Answer(exchange->request));
                         });
    }

    Reply Answer(const http::request<http::string_body>& request) {
        const std::string target(request.target());
        const std::lock_guard lock(mutex);
        requests.push_back({target, request.body()});
        // "/news?page=2" is cut at 5 to "/news". Without a "?", `npos` keeps the whole target.
        const auto reply = replies.find(target.substr(0, target.find('?')));
        return reply == replies.end() ? Reply{.status = 404} : reply->second;
    }

    asio::io_context context;
    tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    const unsigned port = acceptor.local_endpoint().port();
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    // Declared last, so destroyed first: it joins while the context, mutex and tables still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // Comes before the thread, since `run` returns at once when there is no work.
    state_->Accept();
    state_->thread = std::jthread([&context = state_->context] { context.run(); });
}

// Makes `run` return, or the thread's join would not end. Replies still being delayed are dropped.
LoopbackServer::~LoopbackServer() { state_->context.stop(); }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace dravelin
