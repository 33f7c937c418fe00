#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace dravelin {

/// A TCP proxy on a free loopback port in front of a server, which holds back every chunk that
/// passes it by a delay and a random jitter, as a slow mobile network does. Each direction of a
/// connection keeps its byte order, so HTTP and WebSocket work through it unchanged.
class DelayingProxy {
public:
    struct Delay {
        std::chrono::milliseconds fixed{150};
        /// Up to this much more, drawn afresh for each chunk.
        std::chrono::milliseconds jitter{50};
    };

    /// `serverUrl` as "http://127.0.0.1:PORT". Returns once the proxy listens.
    DelayingProxy(const std::string& serverUrl, Delay delay);
    ~DelayingProxy();
    DelayingProxy(const DelayingProxy&) = delete;
    DelayingProxy& operator=(const DelayingProxy&) = delete;

    /// The same server, through this proxy.
    const std::string& Url() const { return url_; }

private:
    struct Running;
    std::unique_ptr<Running> running_;
    std::string url_;
};

}  // namespace dravelin
