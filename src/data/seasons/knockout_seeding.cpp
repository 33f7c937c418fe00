/*
 * Fills the first round of the knockout bracket from the standings. SeedBracket picks the method
 * for the kind of division; each one clears the grid, sorts the teams, pairs them by a fixed table
 * and saves the storage. The later rounds stay empty, which nextPair relies on to move winners in.
 */
#include <algorithm>
#include <array>
#include <set>

#include "data/seasons/season_manager.h"
#include "framework/storage/storage.h"

namespace dravelin {
namespace {

using enum GroupWMEM;

struct TableSeeding {
    BracketCell cell;
    int first;
    int second;
};

// The places in a pair add up to 17, or to 9 in the table for 8 teams. Places 1 and 2 start in
// opposite halves, so they can meet only in the final.
constexpr TableSeeding kSeedsOf16[] = {{{0, 0}, 1, 16}, {{6, 0}, 2, 15}, {{0, 1}, 8, 9},
                                       {{6, 1}, 7, 10}, {{0, 2}, 4, 13}, {{6, 2}, 3, 14},
                                       {{0, 3}, 5, 12}, {{6, 3}, 6, 11}};
constexpr TableSeeding kSeedsOf8[] = {
    {{1, 0}, 1, 8}, {{5, 0}, 2, 7}, {{1, 1}, 4, 5}, {{5, 1}, 3, 6}};

/// The team at that place of one group, or the best at that place among several.
struct Qualifier {
    int place;
    std::vector<GroupWMEM> groups;
};

struct GroupSeeding {
    BracketCell cell;
    Qualifier first;
    Qualifier second;
};

// The winner and the second of a group start in opposite halves: A's winner in column 0, A's
// second in column 6. They can meet again only in the final.
const GroupSeeding kWorldCupSeeds[] = {
    {{0, 0}, {1, {A}}, {2, {B}}}, {{0, 1}, {1, {C}}, {2, {D}}}, {{0, 2}, {1, {E}}, {2, {F}}},
    {{0, 3}, {1, {G}}, {2, {H}}}, {{6, 0}, {1, {B}}, {2, {A}}}, {{6, 1}, {1, {D}}, {2, {C}}},
    {{6, 2}, {1, {F}}, {2, {E}}}, {{6, 3}, {1, {H}}, {2, {G}}},
};

// Four ties take a third-placed team from a list of three groups. The lists overlap, but in this
// order each still has a team left: for {A, B, F} the two earlier picks can have used up two
// groups at most.
const GroupSeeding kEuroSeeds[] = {
    {{0, 0}, {2, {A}}, {2, {C}}},       {{0, 1}, {1, {D}}, {3, {B, E, F}}},
    {{0, 2}, {1, {B}}, {3, {A, C, D}}}, {{0, 3}, {1, {F}}, {2, {E}}},
    {{6, 0}, {1, {C}}, {3, {A, B, F}}}, {{6, 1}, {1, {E}}, {2, {D}}},
    {{6, 2}, {1, {A}}, {3, {C, D, E}}}, {{6, 3}, {2, {B}}, {2, {F}}},
};

// The list holds the groups one after another, best team first. Places count from 1, so the winner
// of the group with value 2 is at index 2 * kGroupSize.
TeamDefinition* GetGroupRank(const TeamList& sortedGroups, GroupWMEM group, int place) {
    return sortedGroups.at(static_cast<int>(group) * SeasonManager::kGroupSize + place - 1);
}

/// Among equals the user's team goes through, and after it the earliest group's.
TeamDefinition* GetGroupRank(const TeamList& sortedGroups, const Qualifier& qualifier,
                             const TeamDefinition& user, std::set<const TeamDefinition*>& taken) {
    TeamDefinition* best = nullptr;
    for (const GroupWMEM group : qualifier.groups) {
        TeamDefinition* team = GetGroupRank(sortedGroups, group, qualifier.place);
        if (taken.contains(team)) continue;
        if (!best || team->points > best->points ||
            (team->points == best->points && team == &user)) {
            best = team;
        }
    }
    taken.insert(best);
    return best;
}

void SeedFromGroups(SeasonManager& seasons, const DivisionDefinition& division,
                    const TeamDefinition& user, std::span<const GroupSeeding> seeds) {
    int myGroup = -1;
    const TeamList groups = seasons.sortSeason_WMEM(division, user, myGroup);
    std::set<const TeamDefinition*> taken;
    for (const auto& [cell, first, second] : seeds) {
        seasons.saveSeasonKO(
            division, cell.x, cell.y,
            {GetGroupRank(groups, first, user, taken), GetGroupRank(groups, second, user, taken)});
    }
    GameEngineStorage::Instance()->Save();
}

}  // namespace

void SeasonManager::ClearBracket(Division division) {
    // Covers all 7 * 4 = 28 cells, including those the bracket does not use, and empties Scores
    // too.
    for (int x = 0; x < kBracketColumns; ++x) {
        for (int y = 0; y < kBracketRows; ++y) Stats(division).KO(x, y) = {};
    }
}

void SeasonManager::SeedBracket(Division division, const TeamDefinition& user) {
    if (division.isWorldcup()) {
        initKO_WM(division, user);
    } else if (division.isEuro()) {
        initKO_EM(division, user);
    } else {
        initKO(division, user);
    }
}

void SeasonManager::initKO(Division division, const TeamDefinition& user) {
    ClearBracket(division);
    const TeamList table = sortSeason(division, user);
    // Stays empty for any size but 16 or 8, which leaves the bracket cleared. A table with fewer
    // teams than the seeds need makes at() throw.
    std::span<const TableSeeding> seeds;
    if (division.KoTeams == 16) seeds = kSeedsOf16;
    if (division.KoTeams == 8) seeds = kSeedsOf8;
    for (const auto& [cell, first, second] : seeds) {
        saveSeasonKO(division, cell.x, cell.y, {table.at(first - 1), table.at(second - 1)});
    }
    GameEngineStorage::Instance()->Save();
}

void SeasonManager::initKO_WM(Division division, const TeamDefinition& user) {
    ClearBracket(division);
    SeedFromGroups(*this, division, user, kWorldCupSeeds);
}

void SeasonManager::initKO_EM(Division division, const TeamDefinition& user) {
    ClearBracket(division);
    SeedFromGroups(*this, division, user, kEuroSeeds);
}

}  // namespace dravelin
