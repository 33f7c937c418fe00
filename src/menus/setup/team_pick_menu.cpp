#include "menus/setup/team_pick_menu.h"

#include "account/player_account.h"
#include "framework/audio/audio.h"
#include "menus/editor/menu_team_editor.h"
#include "platform/math/random.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// In autoplay, one visit in this many goes back to the hub instead of on to the match.
constexpr int kAutoplayHomeOdds = 4;

}  // namespace

void TeamPickMenu::PreselectInEditor() const {
    const PlayersPick pick = PlayersOwnPick();
    MenuTeamEditor::SelectDivisionAndTeam(*pick.league->divisionDefinition,
                                          *pick.team->teamDefinition);
}

void TeamPickMenu::ShowTeamManagerButton() {
    buttonTeamManager->GetNode().SetActive(PlayerAccount::Instance()->IsUserLoggedIn() &&
                                           menuManager->menuTeamEditor);
}

void TeamPickMenu::OnTeamManagerClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuManager->menuTeamEditor || !PlayersOwnPick().team) return;
    PreselectInEditor();
    menuManager->ShowMenu(menuManager->menuTeamEditor.Get());
    menuManager->menuTeamEditor->ShowTab(MenuTeamEditor::Tab::ChangePlayers);
}

void TeamPickMenu::OnPrevClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuGameModeSelect ? menuGameModeSelect.Get()
                                             : menuManager->menuGameMode.Get());
}

void TeamPickMenu::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void TeamPickMenu::UpdateAutoplay() {
    if (!buttonNext->IsInteractable()) return;
    // Now and then the walk goes home, or it would play this mode for ever.
    if (Random().Range(0, kAutoplayHomeOdds) == 0) return OnHomeClicked();
    OnNextClicked();
}

}  // namespace dravelin
