/*
 * Keeps one menu in front and moves screens and popups in and out. CurrentMenu is the front one;
 * popMenus_ stacks the menus lying under popups, the front popup's owner last. ShowMenu replaces
 * the front menu, PushMenu covers it and PopMenu uncovers it; the first two open through Present
 * and OpenMenu. Hooks run in the middle of these and may switch menus or destroy one, hence the
 * handles and the repeated checks. OnFrame restores lost focus, and StartGame leads to another
 * scene.
 */
#include "ui/menu/game_engine_menu_manager.h"

#include "economy/ads/ads.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "menus/header/menu_header.h"
#include "platform/canvas/canvas_group.h"
#include "platform/formats/json.h"
#include "platform/scene/scene_loader.h"
#include "ui/focus/focusable.h"

namespace dravelin {
namespace {

struct SceneManager : Service {
    Handle<GameEngineMenuManager> manager;
};

}  // namespace

GameEngineMenuManager* GameEngineMenuManager::menuManager() {
    return Engine::Get<SceneManager>().manager.Get();
}

void GameEngineMenuManager::OnCreate() {
    Engine::Get<SceneManager>().manager = this;
    GameEngineMenu::ResetAnySpinnerActive();
    if (canvasLoading) canvasLoading->SetActive(false);
}

void GameEngineMenuManager::OnFirstFrame() {
    if (intialMenu) ShowMenu(intialMenu.Get(), true, initalMenuOpenDelayTime);
}

// Screens

void GameEngineMenuManager::ShowMenu(GameEngineMenu* menu, bool setPrevious,
                                     float overrideOpenMenuTime, MenuCallbacks callbacks) {
    if (CurrentMenu == menu) return;
    const Handle<GameEngineMenu> old = CurrentMenu;
    if (old) old->BeginClosing();
    CurrentMenu = menu;
    if (!menu) return;

    // Say popup P lies over screen S and shows S: S leaves the stack, closes and opens afresh, and
    // its previousMenu does not become P.
    const bool wasCovered = std::erase(popMenus_, menu) > 0;
    if (wasCovered) {
        // It lay under a popup, and would stay deaf unless it opened afresh.
        menu->EnableNavigation();
        menu->BeginClosing();
    }
    // Runs the close hooks that an unfinished close animation still owes. The new callbacks are
    // stored only after it, since those of the earlier showing are still due here.
    menu->FinishClosing();
    // Its close hooks may have destroyed it, or moved on to another menu.
    if (CurrentMenu != menu) return;
    menu->callbacks_ = std::move(callbacks);
    // A popup that covered it is no screen to go back to: it keeps the way back it had.
    if (setPrevious && !wasCovered && !MenuChainContains(old.Get(), menu)) {
        menu->previousMenu = old;
    }
    Present(*menu, overrideOpenMenuTime);
}

void GameEngineMenuManager::BackMenu() {
    // With no previous menu, ShowMenu gets null and merely closes the current one.
    if (CurrentMenu) ShowMenu(CurrentMenu->previousMenu.Get(), false);
}

bool GameEngineMenuManager::MenuChainContains(const GameEngineMenu* menuChain,
                                              const GameEngineMenu* menu) {
    // Screens set `previousMenu` too, so the chain may run in a circle.
    std::vector<const GameEngineMenu*> seen;
    // If A led to B and B to C, C showing A finds A in the chain, and ShowMenu leaves A's
    // previousMenu alone, so that BackMenu does not lead from A to C.
    for (const auto* link = menuChain; link; link = link->previousMenu.Get()) {
        if (link == menu) return true;
        if (std::ranges::count(seen, link) > 0) break;
        seen.push_back(link);
    }
    return false;
}

void GameEngineMenuManager::Present(GameEngineMenu& menu, float overrideOpenMenuTime) {
    // Set before OnMenuOpening: if that hook shows another menu, BeginClosing clears it and this
    // one is not opened.
    menu.isWanted_ = true;
    menu.GetNode().SetActive(true);
    menu.GetNode().MoveToLast();
    menu.OnMenuOpening();
    OpenMenu(menu, overrideOpenMenuTime);
}

void GameEngineMenuManager::OpenMenu(GameEngineMenu& menu, float overrideOpenMenuTime) {
    const float delay =
        overrideOpenMenuTime == kOwnDelay ? menu.openDelayTime : overrideOpenMenuTime;
    // An override of 0 beats the menu's own delay: with an openDelayTime of 0.5 the menu opens at
    // once, and with kOwnDelay after 0.5 s.
    if (delay != 0) {
        After(
            delay, [this] { DelayedOpenMenu(); }, TimeBase::Unscaled);
    } else if (menu.isWanted_) {  // Its opening hook may have shown another menu.
        menu.SetIsOpen(true);
    }
}

void GameEngineMenuManager::DelayedOpenMenu() {
    // The timer is not tied to one menu: it opens the one in front when the delay ends, unless
    // that has been closed since.
    if (CurrentMenu && CurrentMenu->isWanted_) CurrentMenu->SetIsOpen(true);
}

// Popups

void GameEngineMenuManager::PushMenu(GameEngineMenu* menu, MenuCallbacks callbacks) {
    if (!menu) return;
    const Handle<GameEngineMenu> covered = CurrentMenu;
    if (covered) {
        popMenus_.push_back(covered);
        covered->DisableNavigation();
        covered->OnMenuPush();
        if (covered) covered->canvasGroup().interactable = false;
    }
    CurrentMenu = menu;

    // A popup pushed while still closing first runs its close hooks. If they destroy it,
    // PopMenu(true) brings the covered menu back without calling its pop hooks.
    menu->AbortClosing();
    // A dialog does not survive its close hooks.
    if (!menu->IsAlive()) return PopMenu(true);
    menu->callbacks_ = std::move(callbacks);
    menu->previousMenu = nullptr;
    Present(*menu, kOwnDelay);
    if (covered) covered->OnMenuPushed();
}

void GameEngineMenuManager::PopMenu(bool ignoreNotify) {
    // Menus destroyed under the popup leave empty handles; with those gone, the last entry is the
    // nearest living menu.
    std::erase(popMenus_, nullptr);
    const Handle<GameEngineMenu> covered = GetMenuOwner();
    if (covered) popMenus_.pop_back();
    if (covered && !ignoreNotify) covered->OnMenuPop(CurrentMenu.Get());

    const Handle<GameEngineMenu> popup = CurrentMenu;
    if (popup) popup->BeginClosing();
    CurrentMenu = covered;
    if (!covered) return;

    // A spinner that it began under the popup keeps it deaf.
    covered->canvasGroup().interactable = !covered->IsSpinnerActive();
    covered->EnableNavigation();
    if (covered && !ignoreNotify) covered->OnMenuPoped(popup.Get());
}

GameEngineMenu* GameEngineMenuManager::GetMenuOwner() const {
    return popMenus_.empty() ? nullptr : popMenus_.back().Get();
}

bool GameEngineMenuManager::IsCovered(const GameEngineMenu& menu) const {
    return CurrentMenu != &menu && std::count(popMenus_.begin(), popMenus_.end(), &menu) > 0;
}

// Focus

void GameEngineMenuManager::OnFrame() {
    const GameEngineInput& input = *GameEngineInput::Instance();
    const Node* focused = input.selectedObject();
    const bool isLost = !focused || !focused->IsActive();
    if (isLost && CurrentMenu && CurrentMenu->canvasGroup().interactable) RepairFocus();
    // Read anew, because RepairFocus may have moved the focus; it needed the value of the frame
    // before until now.
    lastSelectedObject_ = input.selectedObject();
}

void GameEngineMenuManager::RepairFocus() {
    if (!CurrentMenu->initialSelectedObject && CurrentMenu->initialSelectables.empty()) return;
    Node* last = lastSelectedObject_.Get();
    if (last && GameEngineFocusable::IsSelectable(last->Get<Selectable>())) {
        GameEngineInput::Instance()->SelectObject(last);
    } else {
        CurrentMenu->FocusInitialSelectable();
    }
}

// Leaving the scene

void GameEngineMenuManager::StartGame(GameEngineMenu* callingMenu, const std::string& sceneName,
                                      bool showLoadingCanvas) {
    caller = callingMenu;
    if (canvasLoading && showLoadingCanvas) canvasLoading->SetActive(true);
    if (caller && caller->menuHeader) caller->menuHeader->FadeOutPanel(0);
    GameEngineAds::Instance()->pauseOfferwall = true;
    Start(LoadLevel(sceneName));
}

// The name is taken by value: the coroutine goes on after StartGame has returned, when a reference
// to the caller's string could dangle.
Task GameEngineMenuManager::LoadLevel(std::string sceneName) {
    async_ = Engine::Get<SceneLoader>().LoadAsync(sceneName);
    async_->allowActivation = false;
    while (async_->progress < SceneLoad::kReady) co_await NextFrame();
    async_->allowActivation = true;
}

// A menu without a location leaves its key out; Location is written in any case, with an empty
// value if there is none.
void GameEngineMenuManager::AddMenuLocationData(Json& dict) {
    const auto add = [&dict](const char* key, const GameEngineMenu* menu) {
        if (menu && !menu->location.empty()) dict[key] = menu->location;
    };
    if (const GameEngineMenuManager* manager = menuManager()) {
        add("CurrentMenu", manager->CurrentMenu.Get());
        add("OwnerMenu", manager->GetMenuOwner());
    }
    const std::string& location = GameEngine::Instance()->location();
    dict["Location"] = location.empty() ? Json() : Json(location);
}

}  // namespace dravelin
