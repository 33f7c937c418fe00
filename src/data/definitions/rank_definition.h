#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace dravelin {

struct PlayerAccountTitleDataTournamentConfiguration;

struct Rank {
    /// The total at which the rank begins.
    int xpRequired = 0;
    int relativeXpRequiredForNextRank = 0;
};

/// A band of ranks with its badge.
struct League {
    int rankFrom = 0;
    /// The first rank that no longer belongs to it.
    int rankTo = 0;
    TextureRef sprite;
    std::string name;
    int achievementIndex = -1;
};

struct RankInfo {
    int rank = 0;
    int xpRelativeToRank = 0;
    /// 0 at the top rank.
    int xpRequiredForNextRank = 0;
    /// From 0 to 1; 1 at the top rank.
    double xpRequiredForNextRankPercent = 0;
    League league;
};

/// Turns experience points into ranks and leagues.
class RankDefinition {
public:
    /// In rising order.
    std::vector<League> leagues;
    /// From the content files until title data replaces them.
    std::vector<Rank> ranks;

    /// Entry i is the experience that leads from rank i to the next.
    void SetRanks(const std::vector<int>& xpPerRank);
    /// Takes the ranks from the account's title data, if that has any.
    void UpdateRankDefinition();
    /// Makes sure of at least two ranks. Every look-up does so first.
    void ValidateData();

    int maxRank() const;
    int xpToRank(int xp);
    int xpRelativeToRank(int xp);
    int xpRequiredForNextRank(int xp);
    RankInfo GetRankInfo(int xp);
    League GetLeague(int rank) const;
    /// The tournament of the local player's league, or null. Valid until new title data arrives.
    PlayerAccountTitleDataTournamentConfiguration* GetTournamentForLeague();
};

}  // namespace dravelin
