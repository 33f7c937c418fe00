#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace dravelin::server {

/// Counts the bytes of answers that wait to be sent, so that clients that do not read what they
/// asked for can neither fill the memory nor, from one address, take the room of all. Once all
/// is taken, room is made by cutting the connection that has taken nothing of its own for
/// longest, rather than by refusing the newcomer: then those who stall cannot hold the room
/// against those who read. From any thread.
class UnsentBytes {
public:
    /// Cuts the connection from any thread; false when it is gone already.
    using Cut = std::function<bool()>;
    using Clock = std::chrono::steady_clock;

    /// A connection whose answers wait: since when it has taken nothing of them, and how it is
    /// cut to make room for others. The answers that it holds keep it.
    class Holder {
    public:
        explicit Holder(Cut cut) : cut_(std::move(cut)) {}
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        /// It begins to send something anew, all before having been taken. From the
        /// connection's own thread.
        void NoteSending() {
            since_.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
        }

    private:
        friend class UnsentBytes;
        const Cut cut_;
        /// In ticks of the clock.
        std::atomic<Clock::rep> since_ = Clock::now().time_since_epoch().count();
        /// Under the lock of the budget.
        std::size_t held_ = 0;
        bool isCut_ = false;
    };

    UnsentBytes(std::size_t total, std::size_t perPeer) : total_(total), perPeer_(perPeer) {}

    /// The bytes are given back when the last copy of the answer is gone, which must be before
    /// this object goes. Null when the peer would hold more than its own budget, or all together
    /// more than theirs with no other holder left to cut; null too for a holder that was cut. An
    /// answer larger than the budget of all cuts nobody, and is let through while nothing else is
    /// held.
    std::shared_ptr<void> Take(const std::string& peer, std::size_t bytes,
                               const std::shared_ptr<Holder>& holder = nullptr);

    std::size_t HeldBy(const std::string& peer) const;
    /// Of all, counting what the holders that were cut hold until they have given it back.
    std::size_t Held() const;

private:
    /// False when no other holder is left to cut.
    bool MakeRoom(std::size_t bytes, const Holder* taker);
    void GiveBack(const std::string& peer, std::size_t bytes, Holder* holder);

    const std::size_t total_, perPeer_;
    mutable std::mutex mutex_;
    std::map<std::string, std::size_t> byPeer_;
    /// Those that hold something; each lives as long as it does, since its answers keep it.
    std::set<Holder*> holders_;
    std::size_t taken_ = 0;
    /// Of it, what the holders that were cut still hold: it is on its way out, and counts no
    /// more against newcomers.
    std::size_t leaving_ = 0;
};

}  // namespace dravelin::server
