#include "app/menu_scene.h"

#include "framework/core/game_engine.h"
#include "menus/header/menu_header.h"
#include "menus/title/loading_canvas.h"
#include "platform/canvas/canvas_group.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

void AddScreens(Node& canvas) { AddMenuHeader(canvas); }

/// The header lies over the screens, and the popups over both.
void StackLayers(Node& canvas) {
    FindMenu<MenuHeader>()->GetNode().MoveToLast();
    for (GameEngineMenu* menu : canvas.GetAllInChildren<GameEngineMenu>(Search::IncludeInactive)) {
        if (menu->canvasGroup().confinesNavigation) menu->GetNode().MoveToLast();
    }
}

void IntroduceScreens(MenuManager& manager) {
    const auto named = [&manager](std::string_view name) {
        const Node* node = MenuCanvas(manager).FindChild(name);
        return node ? node->Get<Menu>() : nullptr;
    };
    manager.menuMain = named("MenuMain");
    manager.menuGameMode = named("MenuGameMode");
    manager.menuOptions = named("MenuOptions");
    manager.menuPlayerProfile = named("MenuPlayerProfile");
    manager.menuLeaderboard = named("MenuLeaderboard");
    manager.menuFriends = named("MenuFriends");
    manager.menuWheel = named("MenuWheel");
    manager.intialMenu = manager.menuMain.Get();
}

}  // namespace

void BuildMenuScene() {
    GameEngine::Initialize();
    MenuManager& manager = CreateMenuCanvas();
    // The builders look for it before the scene's creation hooks have run.
    manager.CreateNow();
    manager.canvasLoading = BuildLoadingCanvas();
    AddScreens(MenuCanvas(manager));
    StackLayers(MenuCanvas(manager));
    IntroduceScreens(manager);
}

}  // namespace dravelin
