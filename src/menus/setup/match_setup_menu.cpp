/*
 * Checks once on opening whether a login is needed, then listens for the same need until the
 * screen closes. Derived screens that override these hooks have to call them, or the check and the
 * subscription are lost.
 */
#include "menus/setup/match_setup_menu.h"

#include "account/player_account.h"
#include "menus/header/menu_header.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {

void MatchSetupMenu::OnCreate() {
    Menu::OnCreate();
    menuHeader = FindMenu<MenuHeader>();
    notificationsAllowed = NotificationType::Notification | NotificationType::Reward;
}

void MatchSetupMenu::OnMenuOpened() {
    Menu::OnMenuOpened();
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.IsReLoginRequired(false, false))
        account.Relogin(*menuManager, menuManager->menuMain.Get());
    reloginSubscription_ = GameEnginePlayerAccount::onReLoginRequired().Subscribe(
        *this, [this] { OnReLoginRequired(); });
}

void MatchSetupMenu::OnMenuClose() {
    Menu::OnMenuClose();
    reloginSubscription_.Cancel();
}

/// The title screen's gate logs in again, and leads back here.
void MatchSetupMenu::OnReLoginRequired() {
    // The event may arrive while another menu is current; only the current screen may lead away.
    if (!IsOpen() || menuManager->CurrentMenu.Get() != this) return;
    if (!PlayerAccount::Instance()->IsReLoginRequired(false, false)) return;
    menuManager->ShowMenu(menuManager->menuMain.Get(), true);
}

}  // namespace dravelin
