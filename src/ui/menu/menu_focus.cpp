/*
 * Decides where the focus goes in a menu and takes its buttons out of navigation while something
 * lies over it. Disabling stores the selected object and each button's mode, and enabling puts
 * both back, so the two calls belong together as a pair.
 */
#include "framework/input/input.h"
#include "platform/canvas/controls/button.h"
#include "ui/focus/focusable.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {

void GameEngineMenu::AddInitialSelectable(Selectable* selectable) {
    if (selectable) initialSelectables.emplace_back(selectable);
}

void GameEngineMenu::RemoveInitialSelectable(const Selectable* selectable) {
    if (selectable) std::erase(initialSelectables, selectable);
}

void GameEngineMenu::FocusInitialSelectable() {
    const Selectable* first = GameEngineFocusable::FirstSelectable(initialSelectables);
    // The list of selectables goes first; the single fixed object is used only when the list
    // yields none.
    GameEngineInput::Instance()->SelectObject(first ? &first->GetNode()
                                                    : initialSelectedObject.Get());
}

void GameEngineMenu::DisableNavigation() {
    lastSelectedObject = GameEngineInput::Instance()->selectedObject();
    for (auto* focusable : GetNode().GetAllInChildren<GameEngineFocusable>()) {
        auto* button = focusable->GetNode().Get<Button>();
        // Skipping a button that is already disabled keeps a second call from saving `None` over
        // its real mode.
        if (!button || focusable->disableNavigation) continue;
        focusable->savedNavigation = std::exchange(button->navigation.mode, NavigationMode::None);
        focusable->disableNavigation = true;
    }
}

void GameEngineMenu::EnableNavigation() {
    // Buttons may have been hidden or added while the popup was there.
    for (auto* focusable :
         GetNode().GetAllInChildren<GameEngineFocusable>(Search::IncludeInactive)) {
        auto* button = focusable->GetNode().Get<Button>();
        // Only buttons that were disabled here are restored; one added in the meantime keeps its
        // own mode.
        if (!button || !focusable->disableNavigation) continue;
        button->navigation.mode = focusable->savedNavigation;
        focusable->disableNavigation = false;
    }
    if (lastSelectedObject) GameEngineInput::Instance()->SelectObject(lastSelectedObject.Get());
    navigationJustEnabled = true;
}

}  // namespace dravelin
