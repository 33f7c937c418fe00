/*
 * Puts the end of a season into words and works out how far a team came in the bracket.
 * GetSeasonResult reads the stored ranks, while getBestKORound derives its answer from the ties
 * themselves.
 */
#include <array>

#include "data/seasons/season_manager.h"

namespace dravelin {
namespace {

constexpr std::array kPodium{"YOU ARE THE WINNER", "YOU WON SECOND PLACE", "YOU WON THIRD PLACE"};
constexpr std::array kRoundNames{"ROUND OF LAST 16", "QUARTERFINALS", "SEMIFINALS", "FINALS"};

std::string RoundReached(const DivisionDefinition& division, int tiesPlayed) {
    // A bracket of eight begins with the quarterfinals.
    const int first = division.KoTeams == 8 ? 0 : 1;
    // With 16 teams, 1 tie gives entry 0, the last 16; with 8 teams, 1 tie gives entry 1, the
    // quarterfinals. A count beyond the final gives an empty text.
    if (tiesPlayed < first || tiesPlayed - first >= std::ssize(kRoundNames)) return {};
    return kRoundNames[tiesPlayed - first];
}

}  // namespace

int SeasonManager::GetSeasonResult(Division division, std::string& text) {
    const std::string congratulations = "CONGRATULATIONS ... ";
    const int rank = getSeasonLastFinishingRank(division);
    const std::string yourRank = "YOUR RANK: " + std::to_string(rank);
    const bool qualified = qualifiedForKOphase(division);
    // A place within a group is no place in the tournament.
    const bool rankCounts = qualified || !division.HasGroups();

    // Tested first, so that a podium place wins over the plain rank and the round reached.
    if (rank >= 1 && rank <= std::ssize(kPodium) && rankCounts) {
        text = congratulations + kPodium[rank - 1];
    } else if (!hasSeasonGotKOphase(division)) {
        text = yourRank;
    } else if (qualified) {
        text = congratulations + "KO ROUND REACHED: " +
               RoundReached(division, getSeasonLastFinishingKORound(division));
    } else {
        text = "SORRY, NOT QUALIFIED FOR KO ROUNDS";
        if (rankCounts) text += " ... " + yourRank;
    }
    return rank;
}

int SeasonManager::getBestKORound(Division division, const TeamDefinition& team, int& rank) {
    rank = DivisionStats::kOutBeforeSemifinal;
    int ties = 0;
    for (const BracketCell cell : BracketTies(division.KoTeams)) {
        const KnockoutTie tie = loadSeasonKO(division, cell.x, cell.y);
        if (!tie.Holds(team)) continue;
        ++ties;
        const TeamDefinition* winner = tie.Winner(WinsNeeded(division));
        // A decided semifinal sets 3 for its winner too; the final then overwrites that with 1 or
        // 2. This relies on the final coming after the semifinals in BracketTies.
        if (winner && cell.IsSemifinal()) rank = 3;
        if (winner && cell == kFinal) rank = winner == &team ? 1 : 2;
    }
    return ties;
}

}  // namespace dravelin
