#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dravelin::server {

/// Counts the open connections, so that no one machine can take them all. Once all are taken, a
/// newcomer is let in by cutting the connection that costs its players least. A network that holds
/// more than one game does, and more than the newcomer's would, gives up its own such connection
/// first: then however many machines one attacker has, they cannot keep out one that has few
/// connections. Otherwise, for a newcomer whose network holds less than one game does, the least
/// used connection of all goes: one that has had nothing whole of late before a game's requests,
/// and those before a WebSocket, so that a stranger's many idle connections cannot cut a player's
/// live link. Networks are counted wider than machines, an IPv6 /48 for its /64s, since one who
/// holds a /48 holds 65,536 /64s.
class Seats {
public:
    /// Cuts the connection from any thread; false when it is gone already.
    using Cut = std::function<bool()>;
    using Clock = std::chrono::steady_clock;

    /// What a connection has been used for, in the order in which it costs its players more to
    /// lose it.
    enum class Use : int {
        /// No request has come whole.
        kNothingYet,
        /// Requests, one after another.
        kRequests,
        kWebSocket,
    };

    /// Free again once it goes.
    class Seat {
    public:
        Seat(Seats& seats, std::string peer, std::uint64_t number)
            : seats_(seats), peer_(std::move(peer)), number_(number) {}
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { seats_.Release(*this); }

        /// Something has come or gone whole on the connection: a request, an answer or a frame.
        /// From the connection's own thread.
        void NoteUse(Use use) {
            use_.store(use, std::memory_order_relaxed);
            lastUse_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        }

    private:
        friend class Seats;
        Seats& seats_;
        /// Changed only under the lock of the seats.
        std::string peer_;
        const std::uint64_t number_;
        std::atomic<Use> use_ = Use::kNothingYet;
        /// In ticks of the clock; when it was taken, until it is used.
        std::atomic<Clock::rep> lastUse_ = Clock::now().time_since_epoch().count();
    };

    /// Connections that one player's game holds at once: requests, realtime and chat.
    static constexpr int kConnectionsOfOneGame = 3;

    Seats(int maxConnections, int maxConnectionsOfPeer);

    /// Null when there is none. A proxy's connections count only in all, until each is given to
    /// the client that the proxy names.
    std::shared_ptr<Seat> Take(const std::string& peer, bool isProxy);
    /// Gives a proxy's connection to the client that the proxy names, who is held to the same
    /// bound as any other; false when that client holds its most already.
    bool GiveTo(Seat& seat, const std::string& peer);
    /// Lets the connection on the seat be cut to make room. A WebSocket replaces the cut of the
    /// request that it came from.
    void CanCut(const Seat& seat, Cut cut);

private:
    struct Cuttable {
        Cut cut;
        /// Lives while it is here: a seat leaves under the lock before it goes.
        const Seat* seat = nullptr;
    };
    struct Held {
        int count = 0;
        /// By seat number, so oldest first. A seat that was cut already has none.
        std::map<std::uint64_t, Cuttable> cuts;
    };

    bool MakeRoomFor(const std::string& group);
    /// Of the network's cuts, or of all when null; none when there is nothing to cut.
    std::pair<Held*, std::map<std::uint64_t, Cuttable>::iterator> LeastUsed(Held* network);
    void Release(const Seat& seat);
    void Join(const std::string& peer);
    void Leave(const std::string& peer, std::uint64_t number);

    const int maxConnections_, maxConnectionsOfPeer_;
    std::mutex mutex_;
    /// Of each client, counted by `PeerOf`; of each network, whose cuts make room.
    std::map<std::string, int> byPeer_;
    std::map<std::string, Held> byGroup_;
    int total_ = 0;
    std::uint64_t taken_ = 0;
};

}  // namespace dravelin::server
