/*
 * Keeps two maps that mirror each other, from blocks to the players proved there and from players
 * to the blocks they count in, and derives a block's standing from the first. `Note` updates both
 * and evicts the earliest proof where a list is full, while `Of` only reads and skips proofs that
 * are over. `Forget` and `MakeRoom` take no lock themselves: they run inside `Note`, which holds
 * the mutex.
 */
#include "server/core/standing.h"

#include <algorithm>

namespace dravelin::server {
namespace {

using Proof = std::pair<std::string, UtcTime>;

std::vector<Proof>::iterator Find(std::vector<Proof>& proofs, const std::string& who) {
    return std::ranges::find(proofs, who, &Proof::first);
}

std::vector<Proof>::iterator Earliest(std::vector<Proof>& proofs) {
    return std::ranges::min_element(proofs, {}, &Proof::second);
}

}  // namespace

void Standing::Note(const std::string& block, const std::string& player, UtcTime now) {
    // With `most_` at 1 a block could list no player, and the search for the earliest one below
    // would have nothing to find.
    if (block.empty() || player.empty() || most_ <= 1) return;
    const std::lock_guard lock(mutex_);
    // Done before any reference into the maps is taken, as it erases from both.
    if (blocks_.size() >= maxBlocks_ && !blocks_.contains(block)) MakeRoom(now);

    auto& blocks = blocksOfPlayers_[player];
    if (const auto known = Find(blocks, block); known != blocks.end()) {
        known->second = now;
    } else {
        if (blocks.size() >= kBlocksOfPlayer) {
            // A copy, since `Forget` erases the element that holds this string. A player proved
            // from A, then B, then C loses A and counts in B and C.
            const std::string earliest = Earliest(blocks)->first;
            Forget(earliest, player);
        }
        // Forgetting may have let go of the player's entry.
        blocksOfPlayers_[player].emplace_back(block, now);
    }

    Proved& proved = blocks_[block];
    proved.latest = now;
    auto& players = proved.players;
    if (const auto known = Find(players, player); known != players.end()) {
        known->second = now;
        return;
    }
    // With `most_` at 4 a block lists three players and stands at 4 at best; a further player
    // replaces the one proved earliest.
    if (players.size() >= static_cast<std::size_t>(most_ - 1)) {
        const std::string earliest = Earliest(players)->first;
        Forget(block, earliest);
    }
    blocks_[block].players.emplace_back(player, now);
}

int Standing::Of(const std::string& block, UtcTime now) const {
    const std::lock_guard lock(mutex_);
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) return 1;
    const auto& players = found->second.players;
    return 1 + static_cast<int>(std::ranges::count_if(
                   players, [&](const auto& proof) { return now - proof.second < life_; }));
}

/// The player no longer counts in the block, which stays.
void Standing::Forget(const std::string& block, const std::string& player) {
    if (const auto found = blocks_.find(block); found != blocks_.end()) {
        auto& players = found->second.players;
        if (const auto known = Find(players, player); known != players.end()) players.erase(known);
    }
    if (const auto found = blocksOfPlayers_.find(player); found != blocksOfPlayers_.end()) {
        auto& blocks = found->second;
        if (const auto known = Find(blocks, block); known != blocks.end()) blocks.erase(known);
        if (blocks.empty()) blocksOfPlayers_.erase(found);
    }
}

/// Lets go of the blocks whose proofs are all over, and else of at least the half that proved
/// something last the earliest.
void Standing::MakeRoom(UtcTime now) {
    const auto letGo = [&](const auto& isGone) {
        for (auto it = blocks_.begin(); it != blocks_.end();) {
            if (!isGone(it->second)) {
                ++it;
                continue;
            }
            // The players' own lists must lose the block too, or it would go on filling one of
            // their few places.
            for (const auto& [player, when] : it->second.players) {
                auto& blocks = blocksOfPlayers_[player];
                if (const auto known = Find(blocks, it->first); known != blocks.end()) {
                    blocks.erase(known);
                }
                if (blocks.empty()) blocksOfPlayers_.erase(player);
            }
            it = blocks_.erase(it);
        }
    };
    letGo([&](const Proved& proved) { return now - proved.latest >= life_; });
    if (blocks_.size() < maxBlocks_) return;
    std::vector<UtcTime> latest;
    latest.reserve(blocks_.size());
    for (const auto& [block, proved] : blocks_) latest.push_back(proved.latest);
    // For 4096 blocks this is index 2047, so at least 2048 go, and more when others tie with that
    // time.
    const auto middle = latest.begin() + static_cast<std::ptrdiff_t>((latest.size() - 1) / 2);
    std::ranges::nth_element(latest, middle);
    letGo([&](const Proved& proved) { return proved.latest <= *middle; });
}

}  // namespace dravelin::server
