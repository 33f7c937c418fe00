#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/message_pack.h"
#include "protocol/wire_types.h"

namespace dravelin::server {

/// One frame on its way out. Those who get the same frame share its bytes.
using Frame = std::shared_ptr<const std::string>;

/// A WebSocket connection as a service sees it, to be used from any thread for as long as the
/// service's session lives.
class SocketPeer {
public:
    virtual ~SocketPeer() = default;
    /// Queues a binary frame of the connection's own: an answer, or what it must not miss. A
    /// connection whose unsent frames pass 1 MiB is dropped, as a reader that does not read.
    virtual void Send(Frame frame) = 0;
    /// Queues a frame that another player's message sends, unless the unsent frames would pass
    /// 512 KiB: then it is not queued, and false says so. Others' traffic alone thus never
    /// drops a reader, however many send to it.
    [[nodiscard]] virtual bool Offer(Frame frame) = 0;
    /// Sends what is queued, then closes. No frame reaches the session after this.
    virtual void Close() = 0;
    /// The client's address, as its requests are known by.
    virtual const std::string& Address() const = 0;
};

/// Why a connection ended, as far as its service needs to know.
enum class SocketEnd {
    /// It was closed or lost, fell silent, or was ended for what it sent.
    kGone,
    /// It took too little of what was sent to it: its unsent frames passed their bounds, or it
    /// took nothing of one for as long as a connection may be silent.
    kFellBehind,
};

/// What a service does with one connection: its frames and its end come one at a time, on any of
/// the network's threads.
class SocketSession {
public:
    virtual ~SocketSession() = default;
    /// One binary frame as it came, within the bounds of the connection.
    virtual void OnFrame(std::string_view bytes) = 0;
    /// A ping, pong or close that came, which the connection answers itself, with the bytes of its
    /// payload: it counts toward what the connection may send, as every frame does.
    virtual void OnControlFrame(std::size_t bytes) { (void)bytes; }
    /// Once, when the connection has ended for any reason. The peer must not be used after it.
    virtual void OnClosed(SocketEnd end) = 0;
};

/// While one lives on a thread, the connections that frames are handed to there are woken only
/// when it ends, so that a service can hand frames over under its lock and leave the waking of
/// the network's threads until after it. The frames keep their order.
class SendsAfterward {
public:
    SendsAfterward();
    ~SendsAfterward();
    SendsAfterward(const SendsAfterward&) = delete;
    SendsAfterward& operator=(const SendsAfterward&) = delete;

    /// Runs `wake` when the outermost one on this thread ends, or at once when there is none.
    static void Wake(std::function<void()> wake);

private:
    bool outermost_;
};

/// The MessagePack map of a frame, or none when it is no map with a text `op` or passes `bounds`.
std::optional<Json> ReadFrame(std::string_view bytes, const MessagePackBounds& bounds = {});
Frame WriteFrame(const Json& message);
/// `{op: "Error", Code}`.
Frame ErrorFrame(int code);

}  // namespace dravelin::server
