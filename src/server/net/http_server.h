#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/net/http_message.h"
#include "server/net/socket.h"
#include "server/server_options.h"

namespace dravelin::server {

/// HTTP/1.1 and WebSocket, plain or over TLS, on a few threads. It bounds connections, sizes and
/// waits, and itself refuses what is no proper GET or POST.
class HttpServer {
public:
    /// Runs on the network's threads, so it must not wait. A connection's next request is read only
    /// after the response.
    using Handler = std::function<void(HttpRequest, Respond)>;
    /// Makes the session of an accepted WebSocket, whose frames and end come one at a time. The
    /// peer outlives the session's use of it, and may be used from any thread.
    using SessionMaker = std::function<std::shared_ptr<SocketSession>(SocketPeer& peer)>;
    /// The maker for a WebSocket upgrade of `path`, or null when no service lives there. Runs on
    /// the network's threads.
    using Upgrade = std::function<SessionMaker(const std::string& path)>;

    /// Takes the port, or throws.
    explicit HttpServer(const ListenOptions& options);
    /// Every `Respond` must be gone by now.
    ~HttpServer();

    void Start(Handler handler, Upgrade upgrade = {});
    /// Runs `work` on one of the network's threads, unless the server has stopped. From any thread.
    void Post(std::function<void()> work);
    /// The handler is not called after this, and later responses are dropped.
    void Stop();

    const std::string& Url() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace dravelin::server
