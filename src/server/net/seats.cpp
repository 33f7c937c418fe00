/*
 * Keeps two tallies under one lock, by peer and by network, along with the callbacks that end
 * connections. Take admits a connection, calling MakeRoomFor once the total is reached; GiveTo
 * moves a seat to another peer; and a seat's destructor takes it off both tallies through Release.
 * MakeRoomFor, LeastUsed, Join and Leave expect the lock to be held already. The mutex is not
 * recursive and cuts run under it, so a cut must not destroy a seat or call back into Seats on the
 * same thread.
 */
#include "server/net/seats.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "server/net/peer_address.h"

namespace dravelin::server {

Seats::Seats(int maxConnections, int maxConnectionsOfPeer)
    : maxConnections_(maxConnections), maxConnectionsOfPeer_(maxConnectionsOfPeer) {}

std::shared_ptr<Seats::Seat> Seats::Take(const std::string& peer, bool isProxy) {
    const std::lock_guard lock(mutex_);
    const auto held = byPeer_.find(peer);
    const bool isFull = !isProxy && held != byPeer_.end() && held->second >= maxConnectionsOfPeer_;
    // The peer's own bound is tested first, so a peer that is at its limit is refused without
    // anyone being cut for it.
    if (isFull || (total_ >= maxConnections_ && !MakeRoomFor(NetworkOf(peer)))) return nullptr;
    ++total_;
    auto seat = std::make_shared<Seat>(*this, peer, ++taken_);
    Join(peer);
    return seat;
}

bool Seats::GiveTo(Seat& seat, const std::string& peer) {
    const std::lock_guard lock(mutex_);
    // Without this a peer at its limit would be refused the seat that it already holds.
    if (seat.peer_ == peer) return true;
    const auto held = byPeer_.find(peer);
    if (held != byPeer_.end() && held->second >= maxConnectionsOfPeer_) return false;
    // Leave erases the seat's cut, so it is lifted out first and put back under the new network.
    // Otherwise the connection could no longer be cut. A seat that was already cut has none to
    // carry over.
    Cuttable cut;
    const auto group = byGroup_.find(NetworkOf(seat.peer_));
    if (group != byGroup_.end()) {
        const auto found = group->second.cuts.find(seat.number_);
        if (found != group->second.cuts.end()) cut = std::move(found->second);
    }
    Leave(seat.peer_, seat.number_);
    seat.peer_ = peer;
    Join(peer);
    if (cut.cut) byGroup_[NetworkOf(peer)].cuts[seat.number_] = std::move(cut);
    return true;
}

void Seats::CanCut(const Seat& seat, Cut cut) {
    const std::lock_guard lock(mutex_);
    const auto found = byGroup_.find(NetworkOf(seat.peer_));
    if (found != byGroup_.end()) found->second.cuts[seat.number_] = {std::move(cut), &seat};
}

bool Seats::MakeRoomFor(const std::string& group) {
    const auto newcomer = byGroup_.find(group);
    const int newcomerCount = newcomer == byGroup_.end() ? 0 : newcomer->second.count;
    // Each turn either returns or erases one cut, so the loop ends. A cut that returns false freed
    // nothing, and the next candidate is tried.
    while (true) {
        Held* heaviest = nullptr;
        for (auto& [network, held] : byGroup_) {
            if (!held.cuts.empty() && (!heaviest || held.count > heaviest->count)) {
                heaviest = &held;
            }
        }
        if (!heaviest) return false;
        // If the newcomer's network holds none, the bar is max(3, 1) = 3, and a network of 4 gives
        // up one of its own. If it holds 5, the bar is 6, so the heaviest needs 7: after the
        // exchange both hold 6, and the newcomer's never ends up the heavier.
        const bool holdsTooMany =
            heaviest->count > std::max(kConnectionsOfOneGame, newcomerCount + 1);
        // One whose own network holds as much as a game does may displace only a heavier one.
        if (!holdsTooMany && newcomerCount >= kConnectionsOfOneGame) return false;
        const auto [network, least] = LeastUsed(holdsTooMany ? heaviest : nullptr);
        if (!network) return false;
        // Moved out and erased before the call, so that no connection is cut twice. The network's
        // count stays until the seat is released.
        const Cut cut = std::move(least->second.cut);
        network->cuts.erase(least);
        // Its seat is free once the cut connection has ended, so until then there are more.
        if (cut()) return true;
    }
}

std::pair<Seats::Held*, std::map<std::uint64_t, Seats::Cuttable>::iterator> Seats::LeastUsed(
    Held* network) {
    using Rank = std::tuple<Use, Clock::rep, std::uint64_t>;
    // Use weighs before time: a connection without a whole request ranks below one with requests,
    // however long the latter has been idle. Seat numbers settle ties, the older going first.
    const auto rank = [](const auto& entry) {
        const Seat& seat = *entry.second.seat;
        return Rank{seat.use_.load(std::memory_order_relaxed),
                    seat.lastUse_.load(std::memory_order_relaxed), entry.first};
    };
    std::pair<Held*, std::map<std::uint64_t, Cuttable>::iterator> least{};
    // Keeps a copy of the rank, since connections go on storing new values without the lock while
    // the search runs.
    std::optional<Rank> leastRank;
    const auto search = [&](Held& held) {
        for (auto entry = held.cuts.begin(); entry != held.cuts.end(); ++entry) {
            const Rank candidate = rank(*entry);
            if (!leastRank || candidate < *leastRank) {
                leastRank = candidate;
                least = {&held, entry};
            }
        }
    };
    if (network) {
        search(*network);
    } else {
        for (auto& [name, held] : byGroup_) search(held);
    }
    return least;
}

void Seats::Release(const Seat& seat) {
    const std::lock_guard lock(mutex_);
    --total_;
    Leave(seat.peer_, seat.number_);
}

void Seats::Join(const std::string& peer) {
    ++byPeer_[peer];
    ++byGroup_[NetworkOf(peer)].count;
}

void Seats::Leave(const std::string& peer, std::uint64_t number) {
    // Entries go at zero, so the maps hold only peers and networks that have a seat now.
    if (--byPeer_[peer] <= 0) byPeer_.erase(peer);
    const std::string network = NetworkOf(peer);
    Held& held = byGroup_[network];
    held.cuts.erase(number);
    // Comes last, because `held` refers into the map and dies with its entry.
    if (--held.count <= 0) byGroup_.erase(network);
}

}  // namespace dravelin::server
