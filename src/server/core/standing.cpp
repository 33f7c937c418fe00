#include "server/core/standing.h"

#include <algorithm>

namespace dravelin::server {

void Standing::Note(const std::string& block, const std::string& player, UtcTime now) {
    if (block.empty() || player.empty() || most_ <= 1) return;
    const std::lock_guard lock(mutex_);
    if (blocks_.size() >= maxBlocks_ && !blocks_.contains(block)) MakeRoom(now);
    Proved& proved = blocks_[block];
    proved.latest = now;
    auto& players = proved.players;
    const auto known = std::ranges::find(players, player, &std::pair<std::string, UtcTime>::first);
    if (known != players.end()) {
        known->second = now;
    } else if (players.size() < static_cast<std::size_t>(most_ - 1)) {
        players.emplace_back(player, now);
    } else {
        *std::ranges::min_element(players, {}, &std::pair<std::string, UtcTime>::second) = {player,
                                                                                            now};
    }
}

int Standing::Of(const std::string& block, UtcTime now) const {
    const std::lock_guard lock(mutex_);
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) return 1;
    const auto& players = found->second.players;
    return 1 + static_cast<int>(std::ranges::count_if(
                   players, [&](const auto& proof) { return now - proof.second < life_; }));
}

/// Lets go of the blocks whose proofs are all over, and else of at least the half that proved
/// something last the earliest.
void Standing::MakeRoom(UtcTime now) {
    std::erase_if(blocks_, [&](const auto& entry) { return now - entry.second.latest >= life_; });
    if (blocks_.size() < maxBlocks_) return;
    std::vector<UtcTime> latest;
    latest.reserve(blocks_.size());
    for (const auto& [block, proved] : blocks_) latest.push_back(proved.latest);
    const auto middle = latest.begin() + static_cast<std::ptrdiff_t>((latest.size() - 1) / 2);
    std::ranges::nth_element(latest, middle);
    std::erase_if(blocks_, [&](const auto& entry) { return entry.second.latest <= *middle; });
}

}  // namespace dravelin::server
