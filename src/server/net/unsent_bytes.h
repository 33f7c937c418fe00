#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dravelin::server {

/// Counts the bytes of answers that wait to be sent, so that clients that do not read what they
/// asked for can neither fill the memory nor, from one address, take the room of all. From any
/// thread.
class UnsentBytes {
public:
    UnsentBytes(std::size_t total, std::size_t perPeer) : total_(total), perPeer_(perPeer) {}

    /// The bytes are given back when the last copy of the answer is gone, which must be before
    /// this object goes. Null when the peer, or all together, would hold more than allowed; an
    /// answer larger than that is let through while nothing else is held.
    std::shared_ptr<void> Take(const std::string& peer, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        std::size_t& held = byPeer_[peer];
        if ((taken_ > 0 && taken_ + bytes > total_) || (held > 0 && held + bytes > perPeer_)) {
            if (held == 0) byPeer_.erase(peer);
            return nullptr;
        }
        held += bytes;
        taken_ += bytes;
        return {this, [peer, bytes](UnsentBytes* self) { self->GiveBack(peer, bytes); }};
    }

    std::size_t HeldBy(const std::string& peer) const {
        const std::lock_guard lock(mutex_);
        const auto found = byPeer_.find(peer);
        return found == byPeer_.end() ? 0 : found->second;
    }

private:
    void GiveBack(const std::string& peer, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        taken_ -= bytes;
        if ((byPeer_[peer] -= bytes) == 0) byPeer_.erase(peer);
    }

    std::size_t total_, perPeer_;
    mutable std::mutex mutex_;
    std::map<std::string, std::size_t> byPeer_;
    std::size_t taken_ = 0;
};

}  // namespace dravelin::server
