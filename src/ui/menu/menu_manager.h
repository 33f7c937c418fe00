#pragma once

#include <string>

#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {

class GameEngineItemDefinition;
class GameModeDefinition;
class MenuHallOfFame;
class MenuTeamEditor;
class TeamDefinition;

/// This game's menu switcher, on the node "MenuManager"; `CreateMenuCanvas` makes it.
class MenuManager : public GameEngineMenuManager {
public:
    static constexpr const char* kNodeName = "MenuManager";

    // Found in the game's content at creation, unless the scene has set them

    GameEngineItemDefinition* rewardPlayedTutorial = nullptr;
    GameEngineItemDefinition* rewardTrainingTeams = nullptr;
    GameModeDefinition* gameModeDefinitionTutorial = nullptr;
    TeamDefinition* teamTutorialHome = nullptr;
    TeamDefinition* teamTutorialAway = nullptr;

    Handle<MenuTeamEditor> menuTeamEditor;
    Handle<MenuHallOfFame> menuHallOfFame;

    /// `returnToMenu` names the menu that opens after the match.
    void StartTutorial(std::string returnToMenu);

    void OnCreate() override;
};

}  // namespace dravelin
