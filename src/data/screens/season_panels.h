#pragma once

#include "data/definitions/division_definition.h"
#include "menus/pickers/team_card.h"

namespace dravelin {

/// A division's logo, name and format.
class PanelSeasonInfo : public Component {
public:
    Handle<Image> imageDivisionLogo;
    Handle<Text> labelDivisionName, labelDivisionInfo;

    void SetDivision(DivisionDefinition& division);
};

/// The user's team against its next opponent.
class PanelSeasonInfoNextGame : public Component {
public:
    struct Side {
        Handle<PanelTeamLeagueSelectTeamNode> card;
        /// The team's place in the table.
        Handle<Text> labelTeamStats;
    };

    /// The user's team, and the opponent.
    Side left, right;
    Handle<Text> labelNextGame;
    bool showTeamStats = true;

    void SetDivision(const DivisionDefinition& division, TeamDefinition& team1,
                     TeamDefinition& team2);

private:
    void ShowStanding(const Side& side, const DivisionDefinition& division) const;
};

/// How a finished season went for the user's team.
class PanelSeasonInfoComplete : public Component {
public:
    Handle<Text> labelSeasonCompleteResult, labelSeasonCompleteTeamName;
    Handle<Image> imageSeasonCompleteTeamLogo;
    /// Shown to the winner only.
    Handle<Node> panelTrophy;
    Handle<Image> imageTrophy;
    Handle<RoundedBox> face;

    void SetDivision(const DivisionDefinition& division, TeamDefinition& team);
};

/// The table's order, or group after group. Sorting brings the ranks up to date.
TeamList SortedStandings(const DivisionDefinition& division, const TeamDefinition& user);

/// As high as a title bar.
theme::Element<PanelSeasonInfo> AddPanelSeasonInfo(theme::Box parent);
/// Both are at least 560 by 320 units.
theme::Element<PanelSeasonInfoNextGame> AddPanelNextGame(theme::Box parent);
theme::Element<PanelSeasonInfoComplete> AddPanelSeasonComplete(theme::Box parent);

}  // namespace dravelin
