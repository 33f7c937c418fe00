/*
 * Gives the season screens their shared steps: leaving for the game modes or the team editor,
 * finding the next opponent, and showing prizes and experience. Prizes and XP come from
 * GameProfile for its selected game mode, so one must be selected before they are shown. Finding
 * an opponent is not a mere query: it may simulate a round and so change the season.
 */
#include "data/screens/season_screen.h"

#include <fmt/format.h>

#include "data/definitions/enum_names.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "framework/audio/audio.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "platform/formats/unicode.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {

void SeasonScreen::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward;
}

void SeasonScreen::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (buttonTeamManager) {
        // Shown only with an editor to open, as OpenTeamManager uses menuTeamEditor unchecked.
        buttonTeamManager->SetActive(static_cast<bool>(menuManager->menuTeamEditor));
    }
    // A match that was given up would make the next one look worth no experience.
    GameProfile::Instance()->matchResults.Reset();
}

Menu* SeasonScreen::FindScreen(std::string_view name) {
    // Null when the canvas has no node of that name, or the node holds no Menu.
    const Node* node = MenuCanvas(*GameEngineMenuManager::menuManager()).FindChild(name);
    return node ? node->Get<Menu>() : nullptr;
}

void SeasonScreen::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void SeasonScreen::OpenTeamManager(const TeamDefinition& team) {
    GameEngineAudio::Instance()->Click(false);
    // The team is selected before the editor opens, so that it opens on that team.
    MenuTeamEditor::Select(team);
    menuManager->ShowMenu(menuManager->menuTeamEditor.Get());
    menuManager->menuTeamEditor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

TeamDefinition* SeasonScreen::NextOpponent(const DivisionDefinition& division,
                                           const TeamDefinition& user, bool& home) {
    SeasonManager& seasons = *SeasonManager::Instance();
    bool finals = false;
    TeamDefinition* opponent = seasons.getOpponent(division, user, home, finals);
    // No opponent in an unfinished season means a bye. The round is then simulated without a match
    // for the user and the question asked once more; the second answer is passed on as it is, null
    // included.
    if (opponent || seasons.isSeasonFinished(division)) return opponent;
    seasons.simuRound(division, user, nullptr, Team::NotSet, 0, 0);
    return seasons.getOpponent(division, user, home, finals);
}

void SeasonScreen::ShowPrize(PanelPriceInfo& panel, const DivisionDefinition& division,
                             const TeamDefinition* user, const TeamDefinition* opponent,
                             int difficulty) {
    const GameProfile& profile = *GameProfile::Instance();
    panel.GetNode().SetActive(true);
    panel.SetPrice(profile.GetPrize(profile.selectedGameModeDefinition, nullptr, &division, user,
                                    opponent, difficulty, false));
}

void SeasonScreen::ShowSeasonPrize(PanelPriceInfo& panel, const DivisionDefinition& division,
                                   const TeamDefinition& user) {
    SeasonManager& seasons = *SeasonManager::Instance();
    ShowPrize(panel, division, &user, nullptr, seasons.getSeasonDifficulty(division));
    if (!seasons.isSeasonFinished(division)) return ShowSeasonPrizeCaption(panel);
    panel.labelText->SetText("CONGRATULATIONS!");
    // Has to come after ShowPrize, which switches the panel on: a season that was not won hides it
    // again.
    panel.GetNode().SetActive(seasons.DidWinSeason(division));
}

void SeasonScreen::ShowSeasonPrizeCaption(PanelPriceInfo& panel) {
    const GameMode mode = GameProfile::Instance()->selectedGameModeDefinition->gameMode;
    // Other modes keep the caption they have.
    if (!IsSeasonMode(mode)) return;
    // A mode named Season gives WIN THE SEASON TO GET THE COINS.
    panel.labelText->SetText(fmt::format("WIN THE {} TO GET THE COINS", ToUpper(EnumName(mode))));
}

std::string SeasonXPText(const DivisionDefinition& division, const TeamDefinition* user,
                         const TeamDefinition* opponent, int difficulty) {
    const GameProfile& profile = *GameProfile::Instance();
    return fmt::format("+{}XP", profile.GetXP(profile.selectedGameModeDefinition, nullptr,
                                              &division, user, opponent, difficulty));
}

}  // namespace dravelin
