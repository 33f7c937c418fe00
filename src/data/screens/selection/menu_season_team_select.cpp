/*
 * Lets the user pick a team and a difficulty for the division chosen before, and starts its
 * season. Opening the screen needs selectedDivisionDefinition to be set in the profile; it resets
 * the difficulty, builds the team cards and restores the last choice. A new team or difficulty
 * leads to UpdateOptions, which shows the prize and XP for that pair. OnNextClicked writes the
 * choice into the season and goes on to menuSeason.
 */
#include "data/screens/selection/menu_season_team_select.h"

#include "data/profile/game_profile.h"
#include "data/screens/selection/last_choice.h"
#include "data/seasons/season_manager.h"
#include "framework/audio/audio.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void MenuSeasonTeamSelect::OnCreate() {
    SeasonScreen::OnCreate();
    location = "SeasonTeamSelect";
    menuSeason = FindScreen("MenuSeason");
    panelSeasonSelectTeam->onTeamSelected = [this](auto* card) { OnTeamSelected(card); };
    panelOptions->onOptionsChanged = [this] { UpdateOptions(); };
    // A season fixes only the difficulty.
    panelOptions->panelEnergy->SetActive(false);
    panelOptions->panelMatchTime->SetActive(false);
}

void MenuSeasonTeamSelect::OnMenuOpening() {
    SeasonScreen::OnMenuOpening();
    constexpr int kNormalDifficulty = 1;
    GameProfile& profile = *GameProfile::Instance();
    DivisionDefinition& division = *profile.selectedDivisionDefinition;
    panelDivisionInfo->SetDivision(division);
    imageTrophy->SetTexture(division.spriteTrophy);
    // Reset at each opening, so a difficulty picked for another division is not carried over.
    profile.gameSettingDifficultyLevel = kNormalDifficulty;
    BuildTeams(division);
    buttonNext->SetInteractable(static_cast<bool>(selectedTeam));
    panelOptions->UpdateOptions();
}

void MenuSeasonTeamSelect::BuildTeams(DivisionDefinition& division) {
    PanelSeasonSelectTeam& pager = *panelSeasonSelectTeam;
    pager.SetTeams(division.TeamsSortedName());
    // The stored team may have no card in this list. The first card then stands in, and with no
    // cards at all selectedTeam is null and NEXT is disabled.
    selectedTeam = pager.GetTeamNode(last_choice::TeamOf(division));
    if (!selectedTeam) selectedTeam = pager.GetFirstTeamNode();
    // Comes after selectedTeam is set: if the scroll reports this same card, OnTeamSelected
    // returns early and neither clicks nor stores the choice again.
    pager.SelectTeam(selectedTeam.Get());
}

void MenuSeasonTeamSelect::OnTeamSelected(PanelSeasonSelectTeamNode* card) {
    if (!card || card == selectedTeam.Get()) return;
    GameEngineAudio::Instance()->Click(false);
    last_choice::StoreTeam(*GameProfile::Instance()->selectedDivisionDefinition,
                           *card->teamDefinition);
    selectedTeam = card;
    UpdateOptions();
}

void MenuSeasonTeamSelect::UpdateOptions() {
    const GameProfile& profile = *GameProfile::Instance();
    const DivisionDefinition& division = *profile.selectedDivisionDefinition;
    const TeamDefinition* team = selectedTeam ? selectedTeam->teamDefinition : nullptr;
    const int difficulty = profile.gameSettingDifficultyLevel;
    ShowPrize(*panelPriceInfo, division, team, nullptr, difficulty);
    ShowSeasonPrizeCaption(*panelPriceInfo);
    labelXP->SetText(SeasonXPText(division, team, nullptr, difficulty));
}

void MenuSeasonTeamSelect::OnNextClicked() {
    // Needed besides the disabled button, because UpdateAutoplay calls this method directly.
    if (!selectedTeam) return;
    GameEngineAudio::Instance()->Click(false);
    GameProfile& profile = *GameProfile::Instance();
    const DivisionDefinition& division = *profile.selectedDivisionDefinition;
    profile.selectedTeam1 = selectedTeam->teamDefinition;

    SeasonManager& seasons = *SeasonManager::Instance();
    seasons.SetSeasonTeam(division, profile.selectedGameModeDefinition, *profile.selectedTeam1);
    seasons.SetSeasonRunning(division, true);
    seasons.SetSeasonDifficulty(division, profile.gameSettingDifficultyLevel);
    // Saved after team, running flag and difficulty are all set, so that the stored season is
    // complete before menuSeason opens.
    seasons.SaveDivision(division);
    menuManager->ShowMenu(menuSeason.Get());
}

void MenuSeasonTeamSelect::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->BackMenu();
}

void MenuSeasonTeamSelect::OnTeamManagerClicked() {
    if (selectedTeam) OpenTeamManager(*selectedTeam->teamDefinition);
}

}  // namespace dravelin
