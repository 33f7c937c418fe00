/*
 * Fills a team's card and answers its buttons. `SetTeam` chooses between the open card and the
 * locked one, and has to run before the other methods, which rely on the team and menu it stores.
 * A watched video is first credited to the team, then the card is refreshed from the new lock
 * state, and last the owner's callback hears of it.
 */
#include "menus/pickers/team_card.h"

#include "account/player_account.h"
#include "data/teams/team_manager.h"
#include "economy/ads/ads.h"
#include "economy/shop/menu_shop.h"
#include "framework/audio/audio.h"
#include "ui/menu/menu_manager.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {

void ShowTeamLogo(Image& logo, TeamDefinition& team) {
    // The sprite resource is used unchecked, so the logo's node must have one.
    team.SetTeamLogo(*logo.GetNode().Get<GameEngineSpriteResource>());
}

void PanelTeamLeagueSelectTeamNode::SetTeam(TeamDefinition& team, bool showLocked, Menu* host) {
    menu = host;
    teamDefinition = &team;
    ShowTeamLogo(*imageTeamLogo, team);
    face->SetStyle(theme::TeamStyle(team.teamColor));
    labelTeamName->SetText(team.nameTeam());
    labelTeamNameSmall->SetText(team.nameTeam());

    const TeamManager& teams = *TeamManager::Instance();
    const bool locked = showLocked && teams.IsTeamLocked(team);
    labelTeamName->GetNode().SetActive(!locked);
    panelUnlock->SetActive(locked);
    if (panelTeamStats) {
        panelTeamStats->SetTeamDefinition(team);
        panelTeamStats->GetNode().SetActive(!locked);
    }
    // What follows lies inside `panelUnlock`. On an open card that panel is hidden, and its
    // contents stay as they were.
    if (!locked) return;

    labelVideoInfo->SetText(teams.GetUnlockString(team));
    const bool loggedIn = PlayerAccount::Instance()->IsUserLoggedIn();
    buttonVideo->GetNode().SetActive(loggedIn);
    // Hidden when there is no shop, because `OnGetPassClicked` uses the shop unchecked.
    buttonPass->GetNode().SetActive(loggedIn && MenuManager::menuManager()->menuItems);
}

bool PanelTeamLeagueSelectTeamNode::OffersVideo() const {
    // The panel has to be asked as well: `SetTeam` leaves the button's own flag untouched on an
    // open card, so it may still be set from a locked one.
    return panelUnlock->IsActiveSelf() && buttonVideo->GetNode().IsActiveSelf();
}

void PanelTeamLeagueSelectTeamNode::OnVideoClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menu) return;
    GameEngineAds::Instance()->ShowRewardedVideo(*menu, "TeamNode",
                                                 Guarded([this] { OnVideoWatched(); }));
}

void PanelTeamLeagueSelectTeamNode::OnVideoWatched() {
    TeamManager::Instance()->WatchedVideo(*teamDefinition);
    // One video may not be enough, so the lock is asked for again instead of being taken as gone.
    UpdateTeam();
    if (onVideoWatched) onVideoWatched(*teamDefinition);
}

void PanelTeamLeagueSelectTeamNode::OnGetPassClicked() {
    GameEngineAudio::Instance()->Click(false);
    GameEngineMenuManager& manager = *MenuManager::menuManager();
    MenuShop& shop = *manager.menuItems;
    manager.ShowMenu(&shop);
    shop.OnlyShowCategoryFor("Energy", "Pass");
    shop.doMenuBackAfterCollect = true;
}

}  // namespace dravelin
