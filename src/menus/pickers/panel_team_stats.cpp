/*
 * Shows a team's three ratings as numbers and bars, with the bonuses its players add.
 */
#include "menus/pickers/panel_team_stats.h"

namespace dravelin {

void PanelTeamStats::SetTeamDefinition(const TeamDefinition& team, const PlayerSlots* players) {
    constexpr float kBestRating = 100;
    const int goal = team.GetStatsDeltaGoal(players);
    const int defense = team.GetStatsDeltaDefense(players);
    const int offense = team.GetStatsDeltaOffense(players);
    // The bonuses show together or not at all: a sum above zero reveals all three, so a bonus of 0
    // can appear as +0.
    const bool showsBonuses = showDiff && goal + defense + offense > 0;

    const auto show = [&](Text& value, Text& diff, theme::Meter& bar, int rating, int bonus) {
        value.SetText(std::to_string(rating));
        diff.SetText("+" + std::to_string(bonus));
        diff.GetNode().SetActive(showsBonuses);
        // A rating of 70 with a bonus of 5 gives the bar 0.75, or 0.7 while bonuses are hidden.
        bar.SetValue(static_cast<float>(rating + (showsBonuses ? bonus : 0)) / kBestRating);
    };
    show(*labelGoalValue, *labelGoalDiff, *barGoal, team.goal, goal);
    show(*labelDefValue, *labelDefDiff, *barDef, team.defense, defense);
    show(*labelOffValue, *labelOffDiff, *barOff, team.offense, offense);
}

}  // namespace dravelin
