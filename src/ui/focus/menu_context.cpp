/*
 * Finds the menu above a control once, at construction, and reads its state afresh for each
 * question.
 */
#include "ui/focus/menu_context.h"

#include "economy/newsfeed/newsfeed.h"
#include "platform/canvas/canvas_group.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {

MenuContext::MenuContext(const Node& control) : menu_(control.GetInParents<GameEngineMenu>()) {}

bool MenuContext::IsInteractable() const { return !menu_ || menu_->canvasGroup().interactable; }

bool MenuContext::IsTopLevel() const {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    // Without a manager this test is skipped, and the news feed alone decides.
    if (manager && manager->CurrentMenu != menu_) return false;
    return !GameEngineNewsfeed::Instance()->isShowing;
}

bool MenuContext::WasJustUncovered() const { return menu_ && menu_->navigationJustEnabled; }

}  // namespace dravelin
