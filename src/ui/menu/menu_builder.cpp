/*
 * Prepares the nodes that menus stand on: a canvas with its manager, and a menu's size, focus
 * limits and animator.
 */
#include "ui/menu/menu_builder.h"

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"

namespace dravelin {

MenuManager& CreateMenuCanvas(std::string name, int sortOrder) {
    Node& canvas = Canvas::Create(std::move(name), sortOrder).GetNode();
    // Must be a direct child, since `MenuCanvas` takes the manager's parent for the canvas.
    return canvas.AddChild(MenuManager::kNodeName).Add<MenuManager>();
}

void detail::EquipMenu(GameEngineMenu& menu, MenuMotion motion) {
    UiRect::Of(menu.GetNode()).Stretch();
    menu.canvasGroup().confinesNavigation = motion == MenuMotion::Popup;
    AddMenuAnimator(menu, motion);
}

}  // namespace dravelin
