/*
 * Builds the menu scene in two phases. First the Add functions create the screens on one canvas;
 * then, once all of them exist, the Introduce functions give the menu manager and the screens
 * pointers to each other. Screens are found by type or by node name, and one that is absent leaves
 * a null pointer or skips its block. Between the phases the canvas children are reordered, because
 * their order decides what lies on top.
 */
#include "app/menu_scene.h"

#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/notifications/notification_menus.h"
#include "account/social/menu_friends.h"
#include "account/social/menu_leaderboard.h"
#include "account/social/panel_leaderboard.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "data/screens/season_menus.h"
#include "economy/rewards/reward_menus.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "economy/wheel/fortune_menus.h"
#include "framework/core/game_engine.h"
#include "menus/editor/editor_menus.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "menus/hub/menu_game_mode.h"
#include "menus/options/menu_options.h"
#include "menus/result/menu_match_result.h"
#include "menus/setup/setup_menus.h"
#include "menus/title/loading_canvas.h"
#include "menus/title/menu_main.h"
#include "online/battle/menu_online_match.h"
#include "online/battle/menu_online_team_select.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/canvas/canvas_group.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

// The match result and the settings

void AddResultScreens(Node& canvas) {
    BuildMenuMatchResult(AddMenu<MenuMatchResult>(canvas, "MenuMatchResult"));
    BuildMenuOptions(AddMenu<MenuOptions>(canvas, "MenuOptions"));
}

/// The screens that the result leads back to, and the settings' way back, by their nodes' names.
void IntroduceResultScreens(MenuManager& manager) {
    const Node& canvas = MenuCanvas(manager);
    // Finds by name among the canvas's nodes and yields the general Menu type, which is all these
    // links need. A name without a node gives null.
    const auto named = [&canvas](std::string_view name) {
        const Node* node = canvas.FindChild(name);
        return node ? node->Get<Menu>() : nullptr;
    };
    if (auto* result = FindMenu<MenuMatchResult>()) {
        // The header may have come after the screen, which then found none of its own.
        if (!result->menuHeader) result->menuHeader = FindMenu<MenuHeader>();
        result->menuSeason = named("MenuSeason");
        result->menuQuickGame = named("MenuQuickGame");
        result->menuOnlineChallenges = named("MenuOnlineChallenges");
        result->menuOnlineTeamSelect = named("MenuOnlineTeamSelect");
    }
    if (auto* options = FindMenu<MenuOptions>()) {
        if (!options->menuHeader) options->menuHeader = FindMenu<MenuHeader>();
        // Relies on IntroduceScreens having filled in the manager's own pointers before calling
        // this.
        options->menuGameMode = manager.menuGameMode;
    }
}

// The account: logging in, the profiles and the friends

void AddAccountScreens(Node& canvas) {
    BuildMenuLoginBrenvoltix(
        AddMenu<MenuLoginBrenvoltix>(canvas, "MenuLoginBrenvoltix", MenuMotion::Popup));
    BuildMenuPlayerProfile(AddMenu<MenuPlayerProfile>(canvas, "MenuPlayerProfile"));
    BuildMenuPlayerProfilePopup(
        AddMenu<MenuPlayerProfilePopup>(canvas, "MenuPlayerProfilePopup", MenuMotion::Popup));
    BuildMenuFriends(AddMenu<MenuFriends>(canvas, "MenuFriends"));
    BuildMenuLeaderboard(AddMenu<MenuLeaderboard>(canvas, "MenuLeaderboard"));
}

void IntroduceAccountScreens(MenuManager& manager) {
    manager.menuLoginBrenvoltix = FindMenu<MenuLoginBrenvoltix>();
    if (auto* profile = FindMenu<MenuPlayerProfile>()) {
        profile->menuGameModeSelect = manager.menuGameMode;
    }
    if (auto* friends = FindMenu<MenuFriends>()) {
        friends->menuProfilePopup = FindMenu<MenuPlayerProfilePopup>();
    }
    if (auto* rankings = FindMenu<MenuLeaderboard>()) {
        rankings->menuProfilePopup = FindMenu<MenuPlayerProfilePopup>();
        if (rankings->panelLeaderboard) {
            // The panel keeps a pointer of its own, so setting the one on the screen would not
            // reach it.
            rankings->panelLeaderboard->menuProfilePopup = rankings->menuProfilePopup;
        }
    }
}

// The daily events

void IntroduceDailyEvents(MenuManager& manager) {
    auto* events = FindMenu<MenuOnlineChallenges>();
    // Without the events screen there is nothing to link, and the lookups below are skipped.
    if (!events) return;
    const Node* settings = MenuCanvas(manager).FindChild("MenuGameSettings");
    // The settings screen is not created by AddScreens directly but is expected on the canvas
    // under this name; otherwise the link stays null.
    events->menuGameSettings = settings ? settings->Get<Menu>() : nullptr;
    events->menuOutOfCoinsPopup = FindMenu<MenuOutOfCoinsPopup>();
    events->gameModeDefinition = GameProfile::Instance()->GetGameModeDefinition(GameMode::Event);
    events->menuProfilePopup = FindMenu<MenuPlayerProfilePopup>();
    if (events->panelLeaderboard)
        events->panelLeaderboard->menuProfilePopup = events->menuProfilePopup;
}

// The online battle

void AddBattleScreens(Node& canvas) {
    BuildMenuOnlineTeamSelect(AddMenu<MenuOnlineTeamSelect>(canvas, "MenuOnlineTeamSelect"));
    BuildMenuOnlineMatch(AddMenu<MenuOnlineMatch>(canvas, "MenuOnlineMatch"));
}

void IntroduceBattleScreens(MenuManager& manager) {
    auto* teamSelect = FindMenu<MenuOnlineTeamSelect>();
    if (!teamSelect) return;
    teamSelect->menuGameModeSelect = manager.menuGameMode;
    // The text must equal the name given in AddBattleScreens. A mismatch compiles and merely
    // leaves the link null.
    const Node* match = MenuCanvas(manager).FindChild("MenuOnlineMatch");
    teamSelect->menuOnlineMatch = match ? match->Get<Menu>() : nullptr;
}

void AddScreens(Node& canvas) {
    // The header over the menus, and the hub of the ways to play
    AddMenuHeader(canvas);
    // Built after the header, so that a screen looking for the header while it is being built can
    // find it.
    BuildMenuGameMode(AddMenu<MenuGameMode>(canvas, "MenuGameMode"));

    auto& title = AddMenu<MenuMain>(canvas, "MenuMain", MenuMotion::Fade);
    BuildMenuMain(title);
    AddResultScreens(canvas);

    // From the hub to the stadium, and the seasons with their hall of fame.
    AddSetupMenus(canvas);
    AddSeasonMenus(canvas);
    AddShopMenus(canvas);
    AddRewardMenus(canvas);
    AddEditorMenus(canvas);
    AddFortuneMenus(canvas);
    AddAccountScreens(canvas);
    AddNotificationMenus(canvas);
    BuildMenuOnlineChallenges(AddMenu<MenuOnlineChallenges>(canvas, "MenuOnlineChallenges"));
    AddBattleScreens(canvas);
}

/// The screens that the title screen may hand over to after a match.
void ListScreensAfterMatch(MenuMain& title, const Node& canvas) {
    for (const Node* child : canvas.Children()) {
        Menu* menu = child->Get<Menu>();
        // Leaves out nodes that carry no menu, the title itself, and popups, recognised by their
        // confined navigation. The list follows the order of the canvas's children.
        if (menu && menu != &title && !menu->canvasGroup().confinesNavigation) {
            title.backToMenus.emplace_back(menu);
        }
    }
}

/// The header lies over the screens, and the popups over both.
void StackLayers(Node& canvas) {
    // The header goes last first, and each popup is then moved behind it. From header, hub, popup
    // A, shop, popup B the result is hub, shop, header, A, B, provided the popups are visited in
    // that order. Moving the header after the popups would put it on top of them.
    if (MenuHeader* header = FindMenu<MenuHeader>()) header->GetNode().MoveToLast();
    // Inactive menus are included because a popup that is closed at this point still needs its
    // place in the stack.
    for (GameEngineMenu* menu : canvas.GetAllInChildren<GameEngineMenu>(Search::IncludeInactive)) {
        if (menu->canvasGroup().confinesNavigation) menu->GetNode().MoveToLast();
    }
}

// Fills in the manager first, since the later steps copy links such as menuGameMode from it. A
// screen added later must exist on the canvas before this runs.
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
    manager.menuItems = FindMenu<MenuShop>();
    IntroduceRewardMenus(manager);
    IntroduceNotificationMenus(manager);
    manager.menuTeamEditor = FindMenu<MenuTeamEditor>();
    manager.intialMenu = manager.menuMain.Get();
    // The manager holds the title as a general menu, so its own members need the cast. A missing
    // title gives null here as well and skips the block.
    if (auto* title = dynamic_cast<MenuMain*>(manager.menuMain.Get())) {
        title->menuGameMode = manager.menuGameMode;
        ListScreensAfterMatch(*title, MenuCanvas(manager));
    }
    IntroduceResultScreens(manager);
    IntroduceAccountScreens(manager);
    IntroduceDailyEvents(manager);
    IntroduceBattleScreens(manager);
    // Comes last so that the hub receives a manager whose links have already been set by the steps
    // above.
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
    // Needs all screens in place, as a popup added afterwards would not be sorted. It also runs
    // before the introductions, so the title's list of screens follows the final order.
    StackLayers(MenuCanvas(manager));
    IntroduceScreens(manager);
}

}  // namespace dravelin
