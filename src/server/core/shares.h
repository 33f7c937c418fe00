#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace dravelin::server {

/// Counts what each peer holds of something scarce, so that no one peer can take it all. From any
/// thread.
class Shares {
public:
    Shares(int total, int perPeer) : total_(total), perPeer_(perPeer) {}

    /// The share is given back when the last copy of the answer is gone, which must be before this
    /// object goes. Null when the peer holds its share already, or all is taken.
    std::shared_ptr<void> Take(const std::string& peer) {
        const std::lock_guard lock(mutex_);
        if (taken_ == total_) return nullptr;
        int& held = byPeer_[peer];
        if (held == perPeer_) return nullptr;
        ++held;
        ++taken_;
        return {this, [peer](Shares* shares) { shares->GiveBack(peer); }};
    }

    int HeldBy(const std::string& peer) const {
        const std::lock_guard lock(mutex_);
        const auto found = byPeer_.find(peer);
        return found == byPeer_.end() ? 0 : found->second;
    }

private:
    void GiveBack(const std::string& peer) {
        const std::lock_guard lock(mutex_);
        --taken_;
        if (--byPeer_[peer] == 0) byPeer_.erase(peer);
    }

    int total_, perPeer_;
    mutable std::mutex mutex_;
    std::map<std::string, int> byPeer_;
    int taken_ = 0;
};

}  // namespace dravelin::server
