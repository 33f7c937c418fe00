#pragma once

#include <string>

#include "ui/menu/menu_animation.h"
#include "ui/menu/menu_manager.h"

/// Call these inside a `Build`, as every scene and template is, so that a menu's creation hook
/// finds its fields set.
namespace dravelin {

/// Makes a scene's canvas with its "MenuManager" node. Menus and dialogs go on `MenuCanvas`.
MenuManager& CreateMenuCanvas(std::string name = "Canvas", int sortOrder = 0);

/// The node of the canvas that the manager stands on.
inline Node& MenuCanvas(const GameEngineMenuManager& manager) {
    return *manager.GetNode().Parent();
}

/// The scene's menu of that type, open or not, or its header; null when it has none. For creation
/// hooks.
template <std::derived_from<Component> T>
T* FindMenu() {
    for (const Node* child : MenuCanvas(*GameEngineMenuManager::menuManager()).Children()) {
        if (T* menu = child->Get<T>()) return menu;
    }
    return nullptr;
}

namespace detail {
void EquipMenu(GameEngineMenu& menu, MenuMotion motion);
}

/// Turns `node` into a closed menu that fills its parent, with its canvas group and animator.
template <std::derived_from<GameEngineMenu> T>
T& MakeMenu(Node& node, MenuMotion motion = MenuMotion::Page) {
    T& menu = node.Add<T>();
    detail::EquipMenu(menu, motion);
    return menu;
}

/// The same on a new child of `canvas`.
template <std::derived_from<GameEngineMenu> T>
T& AddMenu(Node& canvas, std::string name, MenuMotion motion = MenuMotion::Page) {
    return MakeMenu<T>(canvas.AddChild(std::move(name)), motion);
}

}  // namespace dravelin
