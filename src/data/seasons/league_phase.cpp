/*
 * Plays the table phase of a season: pairs teams from the round table, simulates the games without
 * the user, and keeps rows and ranks. Control enters at simuRound, which turns to the knockout
 * phase once the table rounds are done. The steps share the division's `Round`, the next round to
 * play, counted from 1, and the rows in its stats. Pairings are positions in the team lists, so
 * the order of those lists is part of the schedule.
 */
#include <algorithm>
#include <set>

#include "data/seasons/season_manager.h"
#include "framework/storage/storage.h"
#include "platform/formats/unicode.h"
#include "platform/math/random.h"

namespace dravelin {
namespace {

constexpr int kPointsForWin = 3;
constexpr int kPointsForDraw = 1;
/// A simulated game is drawn unless one side's showing beats the other's by more than this.
constexpr float kDrawMargin = 15;

TeamList GroupTeams(const DivisionDefinition& division, int group) {
    TeamList teams;
    for (int place = 0; place < SeasonManager::kGroupSize; ++place) {
        // An unfilled place is skipped, so the list can be shorter than kGroupSize and later teams
        // move up a position.
        if (auto* team = division.GetGroupPhaseTeam(group, place)) teams.push_back(team);
    }
    return teams;
}

/// The index of `team`, or the list's size.
int IndexOf(const TeamList& teams, const TeamDefinition& team) {
    return static_cast<int>(std::ranges::find(teams, &team) - teams.begin());
}

/// The teams among which `team` plays: its group, or the whole division.
TeamList Rivals(const DivisionDefinition& division, const TeamDefinition& team) {
    if (!division.HasGroups()) return division.teams;
    // Group 0 is not searched but serves as the fallback: a team found in no group gets the first
    // group's rivals.
    for (int group = division.groupPhase.groups - 1; group > 0; --group) {
        TeamList teams = GroupTeams(division, group);
        if (std::ranges::count(teams, &team) > 0) return teams;
    }
    return GroupTeams(division, 0);
}

TeamDefinition* ScheduledOpponent(const DivisionDefinition& division, const TeamDefinition& team,
                                  int round) {
    const RoundTable& table = division.roundTable;
    const int cycle = static_cast<int>(table.size());
    // A league starts its schedule over; a group has just the one cycle.
    if (cycle == 0 || (division.HasGroups() && round > cycle)) return nullptr;
    // Rounds count from 1 and wrap: with a cycle of 18, round 18 reads entry 17 and round 19 reads
    // entry 0 again.
    const std::vector<int>& opponents = table[(round - 1) % cycle];

    const TeamList rivals = Rivals(division, team);
    const int index = IndexOf(rivals, team);
    // A team that is not among the rivals takes the pairing of position 0.
    const int opponent = opponents.at(index < std::ssize(rivals) ? index : 0);
    return opponent == kBye ? nullptr : rivals.at(opponent);
}

/// Null for a draw.
const TeamDefinition* SimulateWinner(const TeamDefinition& team1, const TeamDefinition& team2) {
    const float showing1 = Random().Value() * static_cast<float>(team1.winFactor);
    const float showing2 = Random().Value() * static_cast<float>(team2.winFactor);
    // The margin itself is still a draw: showings of 50 and 35 draw, while 51 and 35 give team1
    // the win.
    if (showing1 - showing2 > kDrawMargin) return &team1;
    return showing2 - showing1 > kDrawMargin ? &team2 : nullptr;
}

void ShowRow(TeamDefinition& team, const DivisionTeamStats& row) {
    team.points = row.P;
    team.games = row.G;
    team.won = row.W;
    team.lost = row.L;
    team.draws = row.D;
}

}  // namespace

void SeasonManager::simuRound(Division division, const TeamDefinition& user, const TeamDefinition*,
                              Team won, int score1, int score2) {
    DivisionStats& stats = Stats(division);
    // The schedule needs a round of at least 1. With no table rounds, 1 > 0 also counts as
    // finished, so such a division goes on to the knockout check at once.
    stats.Round = std::max(stats.Round, 1);
    if (!isRoundRobinFinished(division)) {
        PlayTableRound(division, user, won);
    } else if (hasSeasonGotKOphase(division)) {
        PlayKnockoutRound(division, user, {won, score1, score2});
    }
    GameEngineStorage::Instance()->Save();
}

void SeasonManager::PlayTableRound(Division division, const TeamDefinition& user, Team won) {
    simuRR(division, user, won);
    // Plays through the user's byes, so that the season stops at the user's next match. With 6
    // rounds and a bye in the last, playing round 5 leads on through round 6, leaves `Round` at 7
    // and ends the phase.
    while (!isRoundRobinFinished(division) && !getOpponent(division, user)) {
        simuRR(division, user, Team::NotSet);
    }
    if (isRoundRobinFinished(division)) EndTablePhase(division, user);
}

void SeasonManager::simuRR(Division division, const TeamDefinition& user, Team won) {
    std::set<const TeamDefinition*> played;
    for (const TeamDefinition* team :
         division.HasGroups() ? division.groupPhase.groupPhaseTeams : division.teams) {
        // A pairing comes up from both sides; without this set the game would be counted twice.
        if (played.contains(team)) continue;
        const TeamDefinition* opponent = ScheduledOpponent(division, *team, Stats(division).Round);
        if (!opponent) continue;
        played.insert({team, opponent});
        updateMatchStats(division, user, won, *team, *opponent);
    }
    // Raised only after the loop, because the lookups above must all read the same round.
    ++Stats(division).Round;
}

void SeasonManager::updateMatchStats(Division division, const TeamDefinition& user, Team won,
                                     const TeamDefinition& team1, const TeamDefinition& team2) {
    const TeamDefinition* winner = nullptr;
    if (&team1 != &user && &team2 != &user) {
        winner = SimulateWinner(team1, team2);
    } else if (won != Team::NotSet) {
        const TeamDefinition* opponent = &team1 == &user ? &team2 : &team1;
        // `won` is told from the user's side, so Team1 means the user even when it is `team2`
        // here.
        winner = won == Team::Team1 ? &user : opponent;
    }

    for (const TeamDefinition* team : {&team1, &team2}) {
        DivisionTeamStats& row = Stats(division).Team(*team);
        ++row.G;
        // Keeps the rank of the last sort, from which SortTable works out the movement.
        row.RP = row.R;
        if (!winner) {
            ++row.D;
            row.P += kPointsForDraw;
        } else if (winner == team) {
            ++row.W;
            row.P += kPointsForWin;
        } else {
            ++row.L;
        }
    }
}

void SeasonManager::EndTablePhase(Division division, const TeamDefinition& user) {
    TeamList table;
    if (division.HasGroups()) {
        int myGroup = -1;
        // Ranks the rows of all groups and finds the user's group for the next call.
        sortSeason_WMEM(division, user, myGroup);
        table = sortGroup_WMEM(division, user, myGroup);
    } else {
        table = sortSeason(division, user);
    }
    DivisionStats& stats = Stats(division);
    stats.LastFinishingRank = IndexOf(table, user) + 1;
    if (!hasSeasonGotKOphase(division)) return;

    SeedBracket(division, user);
    int rank = 0;
    // Needs the seeded bracket: the user has qualified when at least one tie holds its team.
    stats.QualifiedKO = getBestKORound(division, user, rank) > 0 ? 1 : 0;
    stats.Round = division.rounds + 2;
    if (!stats.QualifiedKO) simuKO(division, user, {}, /*userOut=*/true);
}

TeamDefinition* SeasonManager::getOpponent(Division division, const TeamDefinition& team,
                                           bool& home, bool& finals) {
    if (isKOPhase(division, team)) return getOpponentKO(division, team, home, finals);
    const int round = std::max(Stats(division).Round, 1);
    TeamDefinition* opponent = ScheduledOpponent(division, team, round);
    if (opponent) home = round % 2 == 0;
    return opponent;
}

TeamDefinition* SeasonManager::getOpponent(Division division, const TeamDefinition& team) {
    bool home = true;
    bool finals = false;
    return getOpponent(division, team, home, finals);
}

TeamList SeasonManager::SortTable(Division division, const TeamDefinition& user, TeamList teams) {
    DivisionStats& stats = Stats(division);
    // Must come before the sort, whose comparison reads `points` from the team and not from the
    // row.
    for (TeamDefinition* team : teams) ShowRow(*team, stats.Team(*team));

    std::ranges::stable_sort(teams, [&user](const TeamDefinition* a, const TeamDefinition* b) {
        if (a->points != b->points) return a->points > b->points;
        if ((a->no == user.no) != (b->no == user.no)) return a->no == user.no;
        return CompareNames(a->nameTeam(), b->nameTeam()) < 0;
    });

    int rank = 0;
    for (TeamDefinition* team : teams) {
        DivisionTeamStats& row = stats.Team(*team);
        row.R = ++rank;
        // Moving up is positive: from rank 5 to rank 2 gives 3. An RP of 0 means no earlier rank,
        // so no movement.
        team->rankRelative = row.RP != 0 ? row.RP - rank : 0;
    }
    return teams;
}

TeamList SeasonManager::sortSeason(Division division, const TeamDefinition& user) {
    // SortTable takes its list by value, so division.teams keeps the order on which
    // ScheduledOpponent relies.
    return SortTable(division, user, division.teams);
}

TeamList SeasonManager::sortGroup_WMEM(Division division, const TeamDefinition& user, int group) {
    return SortTable(division, user, GroupTeams(division, group));
}

TeamList SeasonManager::sortSeason_WMEM(Division division, const TeamDefinition& user,
                                        int& myGroup) {
    myGroup = -1;
    TeamList all;
    for (int group = 0; group < division.groupPhase.groups; ++group) {
        const TeamList table = sortGroup_WMEM(division, user, group);
        if (std::ranges::count(table, &user) > 0) myGroup = group;
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

}  // namespace dravelin
