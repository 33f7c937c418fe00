#include "app/menu_scene.h"

#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "framework/core/game_engine.h"
#include "menus/header/menu_header.h"
#include "menus/hub/menu_game_mode.h"
#include "menus/title/loading_canvas.h"
#include "menus/title/menu_main.h"
#include "platform/canvas/canvas_group.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

void AddScreens(Node& canvas) {
    // The header over the menus, and the hub of the ways to play
    AddMenuHeader(canvas);
    BuildMenuGameMode(AddMenu<MenuGameMode>(canvas, "MenuGameMode"));

    auto& title = AddMenu<MenuMain>(canvas, "MenuMain", MenuMotion::Fade);
    BuildMenuMain(title);
    auto& hallOfFame = AddMenu<MenuHallOfFame>(canvas, "MenuHallOfFame");
    BuildMenuHallOfFame(hallOfFame);
}

/// The screens that the title screen may hand over to after a match.
void ListScreensAfterMatch(MenuMain& title, const Node& canvas) {
    for (const Node* child : canvas.Children()) {
        Menu* menu = child->Get<Menu>();
        if (menu && menu != &title && !menu->canvasGroup().confinesNavigation) {
            title.backToMenus.emplace_back(menu);
        }
    }
}

/// The header lies over the screens, and the popups over both.
void StackLayers(Node& canvas) {
    if (MenuHeader* header = FindMenu<MenuHeader>()) header->GetNode().MoveToLast();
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
    manager.menuHallOfFame = FindMenu<MenuHallOfFame>();
    manager.intialMenu = manager.menuMain.Get();
    if (auto* title = dynamic_cast<MenuMain*>(manager.menuMain.Get())) {
        title->menuGameMode = manager.menuGameMode;
        ListScreensAfterMatch(*title, MenuCanvas(manager));
    }
    if (auto* hub = dynamic_cast<MenuGameMode*>(manager.menuGameMode.Get())) {
        hub->IntroduceScreens(manager);
    }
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
