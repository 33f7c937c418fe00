#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/system/files.h"

namespace dravelin {

struct HttpRequest {
    /// http or https, redirects included; https when it names no scheme.
    std::string url;
    /// With a body the request is a POST, and follows no redirect.
    std::optional<std::string> body;
    /// As "Content-Type: application/json".
    std::vector<std::string> headers;
    /// See `AnswerQueue`.
    std::string lane;
    /// For the whole transfer.
    std::chrono::milliseconds timeLimit{30'000};
    std::size_t maxBytes = 16 << 20;
};

struct HttpResponse {
    /// 0 when no whole answer came.
    int status = 0;
    Bytes body;
    /// Empty exactly when a whole answer came with a status from 200 to 299.
    std::string error;

    bool IsOk() const { return error.empty(); }
    std::string_view Text() const { return AsText(body); }
};

/// Transfers that run between frames. Each gets one answer, through the `AnswerQueue`.
class HttpClient : public Service {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient() override;

    /// The transfer ends with its owner.
    void Get(const Owner& owner, std::string url, Callback onAnswer);
    /// A POST is carried through even when its owner ends, as the server may have acted on it.
    void Send(const Owner& owner, HttpRequest request, Callback onAnswer);

    /// Sends what is addressed to `from`, or to a path below it, to `to` instead: with
    /// "http://files.example" routed to "http://127.0.0.1:80/files", "http://files.example/a?b"
    /// is fetched from "http://127.0.0.1:80/files/a?b". The newest route that fits is taken.
    /// An address in the domain "invalid" that has no route fails without touching the network.
    void Route(std::string from, std::string to);

    /// Blocks until every transfer has ended or is older than `age`. Called between frames, it
    /// makes answers arrive in the same frame on every run.
    void AwaitTransfers(std::chrono::milliseconds age);

    /// Fails requests to other machines without trying them, as if there were no internet.
    bool loopbackOnly = false;

private:
    class Transfers;

    std::string Routed(const std::string& url) const;

    std::vector<std::pair<std::string, std::string>> routes_;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace dravelin
