#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "server/net/socket.h"

namespace dravelin::server {

/// What a check found of a login ticket.
struct TicketOwner {
    TicketOwner(std::optional<std::string> owner = std::nullopt, bool hasEnded = false)
        : player(std::move(owner)), ended(hasEnded) {}

    /// Whose live ticket it is; none when it is unknown, has ended or expired, or could not be
    /// checked just now.
    std::optional<std::string> player;
    /// The ticket is gone for good: never made, or ended by a new password or a newer login, or
    /// its account is banned. Not so for one that only expired, nor for a check that failed.
    bool ended = false;
};

/// Says whose login ticket this is, without holding up the network: `then` runs later on one of its
/// threads. The check takes its turn as one of the client's address (`peer`).
using CheckTicket = std::function<void(std::string ticket, std::string peer,
                                       std::function<void(TicketOwner owner)> then)>;

/// A frame that is not what the protocol says; the connection gets `Error` with the code and ends.
struct BadFrame {
    int code;
};

/// Reads a member of a message, or throws `BadFrame`: `Need` when it must be there, `Maybe` for
/// one that may be absent or null.
const Json& Need(const Json& message, const char* name, Json::value_t type);
const Json* Maybe(const Json& message, const char* name, Json::value_t type);
std::string NeedText(const Json& message, const char* name, std::size_t maxBytes);
std::int64_t NeedInteger(const Json& message, const char* name, std::int64_t low,
                         std::int64_t high);

/// A WebSocket session of a service whose first frame is `{op: "Hello", Ticket, ...}`. It admits
/// only a live ticket, and ends the connection with `Error` on a frame that is no message.
/// Every hook runs under the service's lock, which all its sessions share.
class GreetedSession : public SocketSession, public std::enable_shared_from_this<GreetedSession> {
public:
    GreetedSession(SocketPeer& peer, const CheckTicket& checkTicket, std::mutex& serviceLock);

    void OnFrame(std::string_view bytes) final;
    void OnControlFrame(std::size_t bytes) final;
    void OnClosed(SocketEnd end) final;

    /// Checks the welcomed connection's ticket again, and ends the connection with `Error` once
    /// the ticket has ended, as a new password or a newer login ends it; a ticket that only
    /// expired, or a check that could not be made, leaves it open until the next. It runs by
    /// itself with a frame that comes `kTicketCheckedEvery` after the last check. From any thread.
    void CheckTicketAgain();
    static constexpr auto kTicketCheckedEvery = std::chrono::minutes(1);

protected:
    /// Once the ticket is found good, with the `Hello` message.
    virtual void OnWelcome(const Json& hello, const std::string& player) = 0;
    /// Every later message, in order.
    virtual void OnMessage(const std::string& op, const Json& message) = 0;
    /// What a message will send, made before the lock so that the others wait less. It runs in
    /// the connection's turn, and may read only what this session alone changes; `OnMessage` may
    /// find it with `TakePrepared`, and must check that it still holds.
    struct Prepared {
        Frame frame;
        std::int64_t madeFor = 0;
    };
    virtual Prepared Prepare(const std::string&, const Json&) { return {}; }
    Prepared TakePrepared() { return std::exchange(prepared_, {}); }
    /// Once, when the connection has ended after a welcome; `kGone` when the service ended it.
    virtual void OnGone(SocketEnd end) = 0;
    /// Each time the ticket is found good again, under the lock.
    virtual void OnTicketStillGood() {}

    void Send(Frame frame) { peer_.Send(std::move(frame)); }
    /// What another player's message sends this one; false when it was not queued, for this
    /// connection has too much unsent.
    [[nodiscard]] bool Offer(Frame frame) { return peer_.Offer(std::move(frame)); }
    void Send(const Json& message) { peer_.Send(WriteFrame(message)); }
    /// Sends `Error` and ends the connection.
    void Fail(int code);
    /// Ends the connection without a word.
    void Quit();

    const std::string& Player() const { return player_; }
    /// The client's address, as limits count it.
    const std::string& Address() const { return peer_.Address(); }

private:
    enum class Stage { Greeting, Checking, Welcome, Ended };

    /// Takes a frame's bytes from what the connection may send; false once it has sent more.
    bool Afford(std::size_t bytes);
    void Greet(const Json& hello);
    void Handle(const Json& message);
    /// Runs a hook on a message, and ends the connection with `Error` on what it refuses.
    void Guarded(const std::function<void()>& hook);
    /// Under the lock.
    void CheckTicketWhenDue();
    void StartTicketCheck();

    SocketPeer& peer_;
    const CheckTicket& checkTicket_;
    std::mutex& lock_;
    Stage stage_ = Stage::Greeting;
    /// Read before the lock: until the welcome every frame is read as the first is.
    std::atomic<bool> isWelcomed_ = false;
    std::string player_;
    /// As it came with `Hello`, to be checked again.
    std::string ticket_;
    std::chrono::steady_clock::time_point ticketCheckedAt_;
    bool isCheckingTicketAgain_ = false;
    /// What came while the ticket was checked.
    std::deque<Json> early_;
    Prepared prepared_;
    /// The bytes the connection may still send at once; they grow back with time.
    double allowance_;
    std::chrono::steady_clock::time_point allowanceAt_ = std::chrono::steady_clock::now();
};

}  // namespace dravelin::server
