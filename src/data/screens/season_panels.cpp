/*
 * Fills the panels that describe a division, the user's next game and a finished season, from the
 * division's data and the SeasonManager. Before the knockout phase the next-game panel sorts the
 * standings first, because the sort updates the ranks that it then prints. In the knockout phase
 * it names the phase instead and hides both standings.
 */
#include "data/screens/season_panels.h"

#include <fmt/format.h>

#include "data/seasons/season_manager.h"
#include "platform/formats/unicode.h"

namespace dravelin {

TeamList SortedStandings(const DivisionDefinition& division, const TeamDefinition& user) {
    SeasonManager& seasons = *SeasonManager::Instance();
    // Only the call for groups needs it; the value is dropped here.
    int myGroup = 0;
    return division.HasGroups() ? seasons.sortSeason_WMEM(division, user, myGroup)
                                : seasons.sortSeason(division, user);
}

void PanelSeasonInfo::SetDivision(DivisionDefinition& division) {
    imageDivisionLogo->SetTexture(division.logo());
    labelDivisionName->SetText(ToUpper(division.seasonName()));
    labelDivisionInfo->SetText(ToUpper(division.info));
}

void PanelSeasonInfoNextGame::SetDivision(const DivisionDefinition& division, TeamDefinition& team1,
                                          TeamDefinition& team2) {
    left.card->SetTeam(team1, false, nullptr);
    right.card->SetTeam(team2, false, nullptr);

    SeasonManager& seasons = *SeasonManager::Instance();
    if (seasons.isKOPhase(division, team1)) {
        bool home = true;
        bool finals = false;
        seasons.getOpponent(division, team1, home, finals);
        labelNextGame->SetText(finals ? "Knock Out - Finals" : "Knock Out Phase");
        left.labelTeamStats->GetNode().SetActive(false);
        right.labelTeamStats->GetNode().SetActive(false);
        return;
    }
    labelNextGame->SetText(
        fmt::format("Round {} / {}", seasons.storage.Division(division).Round, division.rounds));
    // A row's rank is that of the last sort, which may be a round old or missing.
    SortedStandings(division, team1);
    // The cards must hold their teams by now, as ShowStanding reads the team from the card.
    ShowStanding(left, division);
    ShowStanding(right, division);
}

void PanelSeasonInfoNextGame::ShowStanding(const Side& side,
                                           const DivisionDefinition& division) const {
    const DivisionTeamStats& row =
        SeasonManager::Instance()->storage.Division(division).Team(*side.card->teamDefinition);
    side.labelTeamStats->SetText(fmt::format("Rank {} , {} points", row.R, row.P));
    // The flag only holds back switching the label on; a label that is already visible stays so
    // and still gets the new text.
    if (showTeamStats) side.labelTeamStats->GetNode().SetActive(true);
}

void PanelSeasonInfoComplete::SetDivision(const DivisionDefinition& division,
                                          TeamDefinition& team) {
    SeasonManager& seasons = *SeasonManager::Instance();
    std::string result;
    seasons.GetSeasonResult(division, result);
    labelSeasonCompleteResult->SetText(result);
    labelSeasonCompleteTeamName->SetText(team.nameTeam());
    imageSeasonCompleteTeamLogo->SetTexture(team.logo());
    face->SetStyle(theme::TeamStyle(team.teamColor));
    // Set whether or not the season was won; panelTrophy decides if it shows.
    imageTrophy->SetTexture(division.spriteTrophy);
    panelTrophy->SetActive(seasons.DidWinSeason(division));
}

}  // namespace dravelin
