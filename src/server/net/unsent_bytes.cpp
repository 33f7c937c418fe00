/*
 * Keeps a budget of unsent answer bytes, in total and by peer, under one lock. Take books the
 * bytes and returns a token whose deleter calls GiveBack. MakeRoom cuts holders, whose bytes stay
 * in taken_ but are offset by leaving_ until their tokens go.
 */
#include "server/net/unsent_bytes.h"

namespace dravelin::server {

std::shared_ptr<void> UnsentBytes::Take(const std::string& peer, std::size_t bytes,
                                        const std::shared_ptr<Holder>& holder) {
    const std::lock_guard lock(mutex_);
    const auto found = byPeer_.find(peer);
    const std::size_t held = found == byPeer_.end() ? 0 : found->second;
    // A peer that holds nothing passes this check at any size: with a budget of 100, a first 150
    // passes, but 60 on top of 50 does not.
    if ((held > 0 && held + bytes > perPeer_) || (holder && holder->isCut_)) return nullptr;
    const bool hasRoom = bytes > total_ ? taken_ == 0 : MakeRoom(bytes, holder.get());
    if (!hasRoom) return nullptr;
    byPeer_[peer] += bytes;
    taken_ += bytes;
    if (holder) {
        holder->held_ += bytes;
        holders_.insert(holder.get());
    }
    // The lambda's copy of `holder` keeps the raw pointer in holders_ valid until GiveBack has
    // erased it.
    return {this, [peer, bytes, holder](UnsentBytes* self) {
                self->GiveBack(peer, bytes, holder.get());
            }};
}

bool UnsentBytes::MakeRoom(std::size_t bytes, const Holder* taker) {
    // With a total of 100, 90 taken and 30 asked, cutting a holder of 40 leaves 50 counted, and 80
    // fits.
    while (taken_ - leaving_ > 0 && taken_ - leaving_ + bytes > total_) {
        Holder* stalest = nullptr;
        for (Holder* holder : holders_) {
            if (holder == taker || holder->isCut_) continue;
            const auto since = holder->since_.load(std::memory_order_relaxed);
            if (!stalest || since < stalest->since_.load(std::memory_order_relaxed)) {
                stalest = holder;
            }
        }
        if (!stalest) return false;
        stalest->isCut_ = true;
        leaving_ += stalest->held_;
        // Runs under the lock, which is not recursive, so it must not release a token on this
        // thread.
        stalest->cut_();
    }
    return true;
}

void UnsentBytes::GiveBack(const std::string& peer, std::size_t bytes, Holder* holder) {
    const std::lock_guard lock(mutex_);
    taken_ -= bytes;
    if ((byPeer_[peer] -= bytes) == 0) byPeer_.erase(peer);
    if (!holder) return;
    if (holder->isCut_) leaving_ -= bytes;
    if ((holder->held_ -= bytes) == 0) holders_.erase(holder);
}

std::size_t UnsentBytes::HeldBy(const std::string& peer) const {
    const std::lock_guard lock(mutex_);
    const auto found = byPeer_.find(peer);
    return found == byPeer_.end() ? 0 : found->second;
}

std::size_t UnsentBytes::Held() const {
    const std::lock_guard lock(mutex_);
    return taken_;
}

}  // namespace dravelin::server
