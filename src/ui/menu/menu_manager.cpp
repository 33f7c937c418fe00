/*
 * Gives the menu switcher the game content that the tutorial needs and starts that match. Creation
 * fills the fields the scene left empty, and `StartTutorial` later writes them into the profile as
 * the selected match before it loads the level.
 */
#include "ui/menu/menu_manager.h"

#include "data/items/item_registry.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"

namespace dravelin {
namespace {

// Two junior teams whose home kits are far apart.
constexpr const char* kTutorialHomeTeam = "JLI";
constexpr const char* kTutorialAwayTeam = "JRK";

template <class T>
void SetIfMissing(T*& field, T* found) {
    // The lookup has already run by now; its result is dropped when the scene has set the field.
    if (!field) field = found;
}

}  // namespace

void MenuManager::OnCreate() {
    GameEngineMenuManager::OnCreate();
    const GameProfile& profile = *GameProfile::Instance();
    const Items& items = *Items::Instance();
    const TeamManager& teams = *TeamManager::Instance();
    SetIfMissing(rewardPlayedTutorial, items.GetItemDefinitionByID("RewardPlayedTutorial"));
    SetIfMissing(rewardTrainingTeams, items.GetItemDefinitionByID("RewardTrainingTeams"));
    SetIfMissing(gameModeDefinitionTutorial, profile.GetGameModeDefinition(GameMode::Tutorial));
    SetIfMissing(teamTutorialHome, teams.GetTeamByUniqueId(kTutorialHomeTeam));
    SetIfMissing(teamTutorialAway, teams.GetTeamByUniqueId(kTutorialAwayTeam));
}

void MenuManager::StartTutorial(std::string returnToMenu) {
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = gameModeDefinitionTutorial;
    profile.selectedTeam1 = teamTutorialHome;
    profile.selectedTeam2 = teamTutorialAway;
    // Each team wears its first kit, so both teams must have been found and have at least one.
    teamTutorialHome->SetSelectedMaterialTeam1(teamTutorialHome->materialDresses.front());
    teamTutorialAway->SetSelectedMaterialTeam2(teamTutorialAway->materialDresses.front());
    profile.homeMatch = true;
    profile.gameSettingMatchTime = 0;
    profile.gameSettingDifficultyLevel = 0;
    profile.selectedEventConfiguration = nullptr;
    profile.selectedDivisionDefinition = nullptr;
    profile.selectedNumberOfPlayers = 1;
    // `PopupPacing` reads this name when a scene loads: if it is empty, the return to the menus
    // does not count as coming from a match.
    profile.returnToMenuAfterGame = std::move(returnToMenu);
    // Comes last, so that the profile is complete before the level starts to load.
    StartGame(CurrentMenu.Get(), "Level_Stadium1", true);
}

}  // namespace dravelin
