#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "protocol/wire_types.h"

namespace dravelin::server {

/// What each block of addresses has proved of late: the distinct players who proved who they are
/// from it, as by a right password or a valid ticket. A block's standing is one more than their
/// count, up to `most`, and is what it earns at the turns of slow or waiting work: as many turns
/// in each round, and as many more places before it is the one turned away. A block that has
/// proved nothing stands at 1. A player counts only in the few blocks where it proved itself last,
/// as a home and a phone's provider, so that accounts of one's own proved from many blocks raise
/// each of them little. The memory is bounded: a block keeps the latest of its players only, and
/// past so many blocks, those that proved something last are kept. From any thread.
class Standing {
public:
    Standing(int most, std::chrono::seconds life, std::size_t maxBlocks = kMaxBlocks)
        : most_(most), life_(life), maxBlocks_(maxBlocks) {}

    /// An empty block or player proves nothing.
    void Note(const std::string& block, const std::string& player, UtcTime now);
    int Of(const std::string& block, UtcTime now) const;

    static constexpr std::size_t kMaxBlocks = 4096;
    static constexpr std::size_t kBlocksOfPlayer = 2;

private:
    /// A block or a player, with when a proof of the other came last.
    using Proof = std::pair<std::string, UtcTime>;
    struct Proved {
        /// The latest proof of each, at most `most_ - 1` of them.
        std::vector<Proof> players;
        UtcTime latest;
    };

    void Forget(const std::string& block, const std::string& player);
    void MakeRoom(UtcTime now);

    int most_;
    std::chrono::seconds life_;
    std::size_t maxBlocks_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Proved> blocks_;
    /// Where each player counts, at most `kBlocksOfPlayer`: as many entries as the blocks hold.
    std::unordered_map<std::string, std::vector<Proof>> blocksOfPlayers_;
};

}  // namespace dravelin::server
