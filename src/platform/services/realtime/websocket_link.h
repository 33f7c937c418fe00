#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/formats/json.h"
#include "platform/services/realtime/realtime_client.h"
#include "protocol/socket_limits.h"

namespace dravelin {

/// One WebSocket connection to the game's server that carries MessagePack maps, as the realtime and
/// the chat services speak them. Its own thread connects, reads, decodes and pings once a second;
/// the owner takes what arrived with `Next`, on its own thread and in order.
///
/// It answers pongs itself, and takes ten seconds without a frame from the server as a timeout.
class WebSocketLink {
public:
    struct Event {
        enum class Kind { Opened, Frame, Closed };
        Kind kind = Kind::Frame;
        /// A decoded map, for `Frame`.
        Json frame;
        /// Why, for `Closed`.
        DisconnectCause cause = DisconnectCause::None;
        /// As it came over the wire.
        std::size_t bytes = 0;
    };

    /// What waits for the owner is bounded: past this, the connection ends as a stalled reader's.
    static constexpr std::size_t kMaxHeldBytes = 16u << 20;
    /// The server's bound on a frame, which the link keeps to on both ways.
    static constexpr std::size_t kMaxFrameBytes = kMaxSocketFrameBytes;

    WebSocketLink();
    /// Closes at once and waits for the thread.
    ~WebSocketLink();
    WebSocketLink(const WebSocketLink&) = delete;
    WebSocketLink& operator=(const WebSocketLink&) = delete;

    /// `serverUrl` is "http://host:port" or "https://host:port"; `path` as "/realtime". `hello` is
    /// the first frame. False when the address cannot be read; a failure to connect comes later
    /// as a `Closed` event.
    bool Open(const std::string& serverUrl, const std::string& path, const Json& hello);
    /// Queues a map for sending; does nothing unless open.
    void Send(const Json& frame);
    /// Ends the connection; a `Closed` event with `DisconnectByClientLogic` follows.
    void Close();
    /// Ends the connection after `time` unless `KeepOpen` comes first, as one lost after being
    /// away too long: a `Closed` event with `ClientTimeout` follows. A later call replaces it.
    void CloseAfter(std::chrono::milliseconds time);
    void KeepOpen();

    /// The oldest event not yet taken.
    std::optional<Event> Next();
    bool IsOpen() const;

    /// Of the last ping, in milliseconds.
    int RoundTripMs() const;
    /// The server's clock in seconds, from the last pong, moved on by the local clock.
    double ServerTime() const;

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
};

/// "ws://host:port/path" or "wss://...", from the server's HTTP address; empty when it is neither.
std::string WebSocketUrl(const std::string& serverUrl, const std::string& path);

/// Frames of the wire: each is one MessagePack map. Empty when the bytes are no such map.
std::string EncodeFrame(const Json& frame);
std::optional<Json> DecodeFrame(const std::string& bytes);

}  // namespace dravelin
