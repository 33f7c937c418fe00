#include "server/net/seats.h"

#include "server/net/peer_address.h"

namespace dravelin::server {

Seats::Seats(int maxConnections, int maxConnectionsOfPeer)
    : maxConnections_(maxConnections), maxConnectionsOfPeer_(maxConnectionsOfPeer) {}

std::shared_ptr<Seats::Seat> Seats::Take(const std::string& peer, bool isProxy) {
    const std::lock_guard lock(mutex_);
    const auto held = byPeer_.find(peer);
    const bool isFull = !isProxy && held != byPeer_.end() && held->second >= maxConnectionsOfPeer_;
    if (isFull || (total_ >= maxConnections_ && !MakeRoomFor(NetworkOf(peer)))) return nullptr;
    ++total_;
    auto seat = std::make_shared<Seat>(*this, peer, ++taken_);
    Join(peer);
    return seat;
}

bool Seats::GiveTo(Seat& seat, const std::string& peer) {
    const std::lock_guard lock(mutex_);
    if (seat.peer_ == peer) return true;
    const auto held = byPeer_.find(peer);
    if (held != byPeer_.end() && held->second >= maxConnectionsOfPeer_) return false;
    Cut cut;
    const auto group = byGroup_.find(NetworkOf(seat.peer_));
    if (group != byGroup_.end()) {
        const auto found = group->second.cuts.find(seat.number_);
        if (found != group->second.cuts.end()) cut = std::move(found->second);
    }
    Leave(seat.peer_, seat.number_);
    seat.peer_ = peer;
    Join(peer);
    if (cut) byGroup_[NetworkOf(peer)].cuts[seat.number_] = std::move(cut);
    return true;
}

void Seats::CanCut(const Seat& seat, Cut cut) {
    const std::lock_guard lock(mutex_);
    const auto found = byGroup_.find(NetworkOf(seat.peer_));
    if (found != byGroup_.end()) found->second.cuts[seat.number_] = std::move(cut);
}

bool Seats::MakeRoomFor(const std::string& group) {
    const auto newcomer = byGroup_.find(group);
    const int newcomerCount = newcomer == byGroup_.end() ? 0 : newcomer->second.count;
    while (true) {
        Held* heaviest = nullptr;
        for (auto& [network, held] : byGroup_) {
            if (!held.cuts.empty() && (!heaviest || held.count > heaviest->count)) {
                heaviest = &held;
            }
        }
        if (!heaviest || heaviest->count <= newcomerCount + 1) return false;
        const Cut cut = std::move(heaviest->cuts.begin()->second);
        heaviest->cuts.erase(heaviest->cuts.begin());
        // Its seat is free once the cut connection has ended, so until then there are more.
        if (cut()) return true;
    }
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
    if (--byPeer_[peer] <= 0) byPeer_.erase(peer);
    const std::string network = NetworkOf(peer);
    Held& held = byGroup_[network];
    held.cuts.erase(number);
    if (--held.count <= 0) byGroup_.erase(network);
}

}  // namespace dravelin::server
