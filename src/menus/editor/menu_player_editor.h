/*
 * Declares the menu that shows one team's cards; the builder fills buttonNext and playerNodes,
 * while the caller supplies selectedTeam before opening.
 */
#pragma once

#include <array>

#include "menus/editor/editor_panels.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

/// A team's eleven player cards.
class MenuPlayerEditor : public Menu {
public:
    Handle<Button> buttonNext;
    TeamDefinition* selectedTeam = nullptr;
    std::array<Handle<PlayerNodeSmall>, kPlayersPerTeam> playerNodes;

    void OnPlayerSelected(PlayerNodeSmall& card);
    void OnBackClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnBackClicked();
    }

    // Nothing waits to be confirmed here, so going on is the same as going back.
    void OnNextClicked() { OnBackClicked(); }

    void OnCreate() override;
    void OnMenuOpening() override;
};

void BuildMenuPlayerEditor(MenuPlayerEditor& menu);

}  // namespace dravelin
