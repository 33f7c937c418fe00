#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dravelin::server {

/// Counts the open connections, so that no one machine can take them all. Once all are taken, a
/// newcomer is let in by cutting the oldest connection of the network that holds the most, as
/// long as that holds more than the newcomer's would: then however many machines one attacker
/// has, they cannot keep out one that has few connections. Networks are counted wider than
/// machines, an IPv6 /48 for its /64s, since one who holds a /48 holds 65,536 /64s.
class Seats {
public:
    /// Cuts the connection from any thread; false when it is gone already.
    using Cut = std::function<bool()>;

    /// Free again once it goes.
    class Seat {
    public:
        Seat(Seats& seats, std::string peer, std::uint64_t number)
            : seats_(seats), peer_(std::move(peer)), number_(number) {}
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { seats_.Release(*this); }

    private:
        friend class Seats;
        Seats& seats_;
        /// Changed only under the lock of the seats.
        std::string peer_;
        const std::uint64_t number_;
    };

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
    struct Held {
        int count = 0;
        /// By seat number, so oldest first. A seat that was cut already has none.
        std::map<std::uint64_t, Cut> cuts;
    };

    bool MakeRoomFor(const std::string& group);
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
