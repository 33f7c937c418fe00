#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/formats/json.h"

namespace dravelin {

/// Speaks the realtime or chat WebSocket of docs/protocol.md to a server on this machine, in
/// MessagePack maps, without the game. It reads on a thread of its own and keeps what came.
class SocketClient {
public:
    struct Options {
        /// A reader that stalls reads nothing, and takes little into the system's buffer.
        bool stalls = false;
        /// Over a narrow link, whose small segments keep the server's system from taking much
        /// of what is sent to it: a reader that stalls then holds the server's frames unsent.
        bool narrow = false;
        /// Another loopback address to connect from, as "127.0.0.5"; empty for the system's.
        std::string sourceAddress;
    };

    /// `serverUrl` as "http://127.0.0.1:8480", `path` as "/realtime". Throws when the upgrade
    /// fails.
    SocketClient(const std::string& serverUrl, const std::string& path, Options options);
    SocketClient(const std::string& serverUrl, const std::string& path)
        : SocketClient(serverUrl, path, Options{}) {}
    ~SocketClient();

    void Send(const Json& message);
    /// Exactly these bytes as one frame.
    void SendBytes(std::string_view bytes, bool binary = true);
    /// A WebSocket ping with this payload, at most 125 bytes.
    void Ping(std::string_view payload = {});

    /// The next message that came, or null when none comes in `wait`.
    Json Next(std::chrono::milliseconds wait = std::chrono::seconds(3));
    /// The next message of that `op`, passing over others; null when none comes in `wait`.
    Json NextOf(std::string_view op, std::chrono::milliseconds wait = std::chrono::seconds(3));
    /// Whether the server ends the connection within `wait`.
    bool Ends(std::chrono::milliseconds wait = std::chrono::seconds(3));
    /// The WebSocket pongs that came, which a reader that stalls does not see.
    int Pongs() const;
    /// Cuts the connection without a closing handshake, as when the network is lost.
    void Kill();
    /// A reader that stalls starts to read, as when its network comes back.
    void Resume();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// An `Rpc` message with `values` as its arguments, packed as the protocol wants.
Json RpcMessage(std::string_view method, std::string_view target, const Json& values,
                int view = 998);
/// The values that an `Rpc` carries.
Json ArgsOf(const Json& rpc);

}  // namespace dravelin
