/*
 * Fills the bracket for one division. The panel asks the season manager for the tie at each node's
 * cell and passes it on with the user's team, and the node chooses between teams, score and
 * placeholder. Before the knockout phase, each node gets an empty tie.
 */
#include "data/screens/season/knockout_panel.h"

#include "data/seasons/season_manager.h"

namespace dravelin {
namespace {

// Without a team the old logo and name stay set but hidden, so the early return must come after
// both switches.
void ShowTeam(Image& logo, Text& label, TeamDefinition* team) {
    logo.GetNode().SetActive(team != nullptr);
    label.GetNode().SetActive(team != nullptr);
    if (!team) return;
    logo.SetTexture(team->logo());
    label.SetText(team->nameShort());
}

}  // namespace

void PanelKnockoutNode::SetTie(const KnockoutTie& tie, const std::string& scores,
                               const TeamDefinition& user) {
    ShowTeam(*logoTeamLeft, *labelTeamLeft, tie.team1);
    ShowTeam(*logoTeamRight, *labelTeamRight, tie.team2);
    // One known team is enough to leave the placeholder: its side is shown, the other stays blank
    // and the score reads "upcoming...".
    const bool isEmpty = !tie.team1 && !tie.team2;
    placeholder->SetActive(isEmpty);
    if (isEmpty) {
        labelScore->SetText("");
        background->SetColor(kEmptyColor);
        return;
    }
    // The scores appear from the first win on, whichever side has it: wins of 1 and 0 add up to 1.
    labelScore->SetText(tie.wins1 + tie.wins2 == 0 ? "upcoming..." : scores);
    background->SetColor(tie.Holds(user) ? kUserColor : kWhite);
}

void PanelKnockout::SetDivision(const DivisionDefinition& division, const TeamDefinition& user) {
    imageTrophy->SetTexture(division.spriteTrophy);
    // The outer columns and their lines are just hidden for fewer teams; their ties are still
    // filled by the loop below.
    for (const auto& part : roundOfSixteen) part->SetActive(division.KoTeams == 16);

    SeasonManager& seasons = *SeasonManager::Instance();
    const bool hasBegun = seasons.isKOPhase(division, user);
    for (const auto& panel : ties) {
        const auto [x, y] = panel->cell;
        if (hasBegun) {
            panel->SetTie(seasons.loadSeasonKO(division, x, y),
                          seasons.loadSeasonKOscores(division, x, y), user);
        } else {
            // Overwrites what an earlier division may have left on the node.
            panel->SetTie({}, "", user);
        }
    }
}

}  // namespace dravelin
