#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/formats/json_fwd.h"
#include "ui/menu/menu.h"

namespace dravelin {

class MenuChallengeRequest;
class MenuLoginBrenvoltix;
class MenuMessageCenter;
class MenuNotificationPopup;
class MenuOfferPopup;
class MenuRewardPopup;
class MenuShop;
struct SceneLoad;

/// A scene's one menu switcher. It holds the current menu and the stack of those under popups.
class GameEngineMenuManager : public Component {
public:
    /// Before the controls, which look for it when they are created.
    static constexpr int kOrder = -50;
    /// As an open time: the menu's own `openDelayTime`.
    static constexpr float kOwnDelay = -1;

    /// Null in a scene without menus.
    static GameEngineMenuManager* menuManager();

    /// The shown screen, or the top popup. It may be empty.
    Handle<GameEngineMenu> CurrentMenu;
    /// Who called `StartGame`.
    Handle<GameEngineMenu> caller;

    // Set by the scene. A notification popup that is missing never shows.

    /// Shown on the first frame, after that many seconds.
    Handle<GameEngineMenu> intialMenu;
    float initalMenuOpenDelayTime = 0;
    Handle<Node> canvasLoading;
    Handle<MenuNotificationPopup> menuNotificationPopup;
    Handle<MenuOfferPopup> menuOfferPopup;
    Handle<MenuRewardPopup> menuRewardPopup;
    Handle<MenuChallengeRequest> menuChallengeRequest;
    Handle<Menu> menuOptions, menuPlayerProfile, menuLeaderboard, menuFriends, menuWheel,
        menuGameMode, menuMain;
    Handle<MenuShop> menuItems;
    Handle<MenuMessageCenter> menuMessageCenter;
    Handle<MenuLoginBrenvoltix> menuLoginBrenvoltix;

    // Switching

    /// Closes the current menu and opens `menu`, which may be null. Nothing happens when it is the
    /// current one. `setPrevious` lets `BackMenu` return to the old one.
    void ShowMenu(GameEngineMenu* menu, bool setPrevious = true,
                  float overrideOpenMenuTime = kOwnDelay, MenuCallbacks callbacks = {});
    void ShowMenu(GameEngineMenu* menu, MenuCallbacks callbacks) {
        ShowMenu(menu, true, kOwnDelay, std::move(callbacks));
    }
    void BackMenu();
    /// Opens `menu` over the current one, which stays open but deaf.
    void PushMenu(GameEngineMenu* menu, MenuCallbacks callbacks = {});
    /// Closes the current menu and returns to the one under it, which hears of it unless
    /// `ignoreNotify`.
    void PopMenu(bool ignoreNotify = false);
    /// Leaves for another scene. The menus go on until that is loaded.
    void StartGame(GameEngineMenu* callingMenu, const std::string& sceneName,
                   bool showLoadingCanvas);

    /// The menu directly under the top popup, or null.
    GameEngineMenu* GetMenuOwner() const;
    /// Whether the menu lies under some popup.
    bool IsCovered(const GameEngineMenu& menu) const;
    /// Whether `menu` is `menuChain` or one of its previous menus.
    static bool MenuChainContains(const GameEngineMenu* menuChain, const GameEngineMenu* menu);
    /// Adds "CurrentMenu" and "OwnerMenu" where they are known, and always "Location".
    static void AddMenuLocationData(Json& dict);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Present(GameEngineMenu& menu, float overrideOpenMenuTime);
    void OpenMenu(GameEngineMenu& menu, float overrideOpenMenuTime);
    void DelayedOpenMenu();
    void RepairFocus();
    Task LoadLevel(std::string sceneName);

    std::vector<Handle<GameEngineMenu>> popMenus_;
    Handle<Node> lastSelectedObject_;
    std::shared_ptr<SceneLoad> async_;
};

}  // namespace dravelin
