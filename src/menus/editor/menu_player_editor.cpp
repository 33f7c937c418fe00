/*
 * Shows the players of one team on cards and leaves again. A click on a card only sounds, and both
 * ways out end in BackMenu.
 */
#include "menus/editor/menu_player_editor.h"

#include "framework/audio/audio.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {

void MenuPlayerEditor::OnCreate() {
    Menu::OnCreate();
    location = "PlayerEditor";
    for (const Handle<PlayerNodeSmall>& card : playerNodes) {
        card->onPlayerNodeClicked = [this](PlayerNodeSmall& clicked) { OnPlayerSelected(clicked); };
    }
}

void MenuPlayerEditor::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Whoever shows this menu sets selectedTeam beforehand; without a team the cards keep what
    // they showed.
    if (selectedTeam) {
        for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
            playerNodes[slot]->SetPlayer(selectedTeam->players[slot]);
        }
    }
    buttonNext->SetInteractable(true);
}

void MenuPlayerEditor::OnPlayerSelected(PlayerNodeSmall& /*card*/) {
    GameEngineAudio::Instance()->Click(false);
}

void MenuPlayerEditor::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->BackMenu();
}

}  // namespace dravelin
