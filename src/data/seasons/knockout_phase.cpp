/*
 * Plays a season's knockout bracket. PlayKnockoutRound passes the user's result to simuKO, which
 * enters it along with one simulated game for each other open tie, and finishes the round once the
 * user's tie is decided. nextKORound then moves the winners inwards. The bracket lives in the
 * division's stats as team numbers; loadSeasonKO returns a copy with the teams looked up, so
 * changing that copy alone stores nothing.
 */
#include <fmt/core.h>

#include "data/seasons/season_manager.h"
#include "platform/math/random.h"

namespace dravelin {
namespace {

struct Advancement {
    BracketCell first;
    BracketCell second;
    BracketCell target;
};

// The winner of first becomes T1 of the target and the winner of second T2. With 8 teams the four
// rows fed by columns 0 and 6 have no effect, as those ties have no winner.
constexpr Advancement kAdvancements[] = {
    {{0, 0}, {0, 1}, {1, 0}}, {{0, 2}, {0, 3}, {1, 1}}, {{6, 0}, {6, 1}, {5, 0}},
    {{6, 2}, {6, 3}, {5, 1}}, {{1, 0}, {1, 1}, {2, 0}}, {{5, 0}, {5, 1}, {4, 0}},
    {{2, 0}, {4, 0}, kFinal},
};

struct KnockoutGame {
    bool firstWins = false;
    int goals1 = 0;
    int goals2 = 0;

    KnockoutGame Swapped() const { return {!firstWins, goals2, goals1}; }
};

// Scales each team's luck by its winFactor: values of 0.5 and 0.9 with factors 80 and 40 give 40
// against 36, so team1 wins. Equal showings go to team2. Both teams must be set.
KnockoutGame SimulateGame(const KnockoutTie& tie) {
    const float showing1 = Random().Value() * static_cast<float>(tie.team1->winFactor);
    const float showing2 = Random().Value() * static_cast<float>(tie.team2->winFactor);
    const int loserGoals = Random().Range(0, 2);
    const KnockoutGame firstWins{true, loserGoals + Random().Range(1, 3), loserGoals};
    return showing1 > showing2 ? firstWins : firstWins.Swapped();
}

void Enter(DivisionKOStats& tie, const KnockoutGame& game) {
    ++(game.firstWins ? tie.W1 : tie.W2);
    if (!tie.Scores.empty()) tie.Scores += ' ';
    tie.Scores += fmt::format("{}:{}", game.goals1, game.goals2);
}

}  // namespace

KnockoutTie SeasonManager::loadSeasonKO(Division division, int x, int y) {
    const DivisionKOStats& tie = Stats(division).KO(x, y);
    return {division.GetTeamByNumber(tie.T1), division.GetTeamByNumber(tie.T2), tie.W1, tie.W2};
}

// Leaves Scores as stored, so a tie that starts afresh must be cleared first, as ClearBracket does
// before seeding.
void SeasonManager::saveSeasonKO(Division division, int x, int y, const KnockoutTie& tie) {
    DivisionKOStats& stored = Stats(division).KO(x, y);
    stored.T1 = tie.team1 ? tie.team1->no : 0;
    stored.T2 = tie.team2 ? tie.team2->no : 0;
    stored.W1 = tie.wins1;
    stored.W2 = tie.wins2;
}

bool SeasonManager::isKOPhase(Division division, const TeamDefinition& user) {
    if (!hasSeasonGotKOphase(division)) return false;
    // A division without a table is seeded here, on the first query. Round 2 marks that as done;
    // otherwise each later call would wipe the bracket and its wins.
    if (!hasSeasonGotRoundRobin(division) && Stats(division).Round < 2) {
        Stats(division).Round = 2;
        initKO(division, user);
    }
    return isRoundRobinFinished(division);
}

TeamDefinition* SeasonManager::getOpponentKO(Division division, const TeamDefinition& team,
                                             bool& home, bool& finals) {
    TeamDefinition* opponent = nullptr;
    // Ties come earliest round first and a later match overwrites an earlier one, so a team that
    // has reached the semifinal gets its opponent there. The result is null while that place is
    // empty; home and finals stay untouched if the team holds no tie.
    for (const BracketCell cell : BracketTies(division.KoTeams)) {
        const KnockoutTie tie = loadSeasonKO(division, cell.x, cell.y);
        if (!tie.Holds(team)) continue;
        home = tie.team1 == &team;
        finals = cell == kFinal;
        opponent = home ? tie.team2 : tie.team1;
    }
    return opponent;
}

void SeasonManager::PlayKnockoutRound(Division division, const TeamDefinition& user,
                                      UserResult result) {
    DivisionStats& stats = Stats(division);
    // Read before isKOPhase, which can itself raise Round from 1 to 2. Adding 1 to the old value
    // then gives 2 again, not 3.
    const int round = stats.Round;
    if (!isKOPhase(division, user)) return;
    stats.Round = round + 1;
    simuKO(division, user, result, /*userOut=*/false);
    // A team that never qualified keeps its place in the table.
    if (qualifiedForKOphase(division) && isKOFinished(division)) {
        stats.LastFinishingRankKO = getBestKORound(division, user, stats.LastFinishingRank);
    }
}

void SeasonManager::simuKO(Division division, const TeamDefinition& user, UserResult result,
                           bool userOut) {
    // With no open tie there is nothing to enter the result in, so this call just moves the
    // winners on.
    if (!PlayOpenTies(division, user, result)) {
        nextKORound(division);
        return;
    }
    for (const BracketCell cell : BracketTies(division.KoTeams)) {
        const KnockoutTie tie = loadSeasonKO(division, cell.x, cell.y);
        if (!tie.Holds(user)) continue;
        const TeamDefinition* winner = tie.Winner(WinsNeeded(division));
        // In a best of 3, WinsNeeded is 3 / 2 + 1 = 2, so at 1:0 the tie stays open and the other
        // ties also wait for the next call.
        if (!winner) return;
        if (winner != &user) userOut = true;
    }
    // The user's tie is over: finish its round, and without the user every later one too.
    do {
        // The empty result is never entered for the user, whose tie is decided by now and who has
        // no later one once out. The outer loop ends when no target is left to fill.
        while (PlayOpenTies(division, user, {})) {
        }
    } while (nextKORound(division) && userOut);
}

bool SeasonManager::PlayOpenTies(Division division, const TeamDefinition& user, UserResult result) {
    // A draw counts as a lost game.
    const KnockoutGame userFirst{result.won == Team::Team1, result.goalsFor, result.goalsAgainst};
    bool played = false;
    for (const BracketCell cell : BracketTies(division.KoTeams)) {
        const KnockoutTie tie = loadSeasonKO(division, cell.x, cell.y);
        if (!tie.team1 || !tie.team2 || tie.Winner(WinsNeeded(division))) continue;
        DivisionKOStats& stored = Stats(division).KO(cell.x, cell.y);
        if (tie.Holds(user)) {
            // Stored goals put team1 first: a 3:1 win for the user as team2 is entered as 1:3 and
            // raises W2.
            Enter(stored, tie.team1 == &user ? userFirst : userFirst.Swapped());
        } else {
            Enter(stored, SimulateGame(tie));
        }
        played = true;
    }
    return played;
}

bool SeasonManager::nextKORound(Division division) {
    bool advanced = false;
    for (const auto& [first, second, target] : kAdvancements) {
        // Unlike ||, the |= still tries the remaining pairs after a success. A newly filled tie
        // has no wins, so a team moves just one round per call.
        advanced |= nextPair(division, first, second, target);
    }
    return advanced;
}

bool SeasonManager::nextPair(Division division, BracketCell first, BracketCell second,
                             BracketCell target) {
    const KnockoutTie next = loadSeasonKO(division, target.x, target.y);
    // A target that already holds a team is kept, since the assignment below would reset its wins
    // and scores.
    if (next.team1 || next.team2) return false;
    auto* winner1 = loadSeasonKO(division, first.x, first.y).Winner(WinsNeeded(division));
    auto* winner2 = loadSeasonKO(division, second.x, second.y).Winner(WinsNeeded(division));
    if (!winner1 || !winner2) return false;
    Stats(division).KO(target.x, target.y) = {.T1 = winner1->no, .T2 = winner2->no};
    return true;
}

}  // namespace dravelin
