/*
 * Lets the current screen show waiting account news, one item at a time. Account events reach the
 * menu through subscriptions that it can drop together. Showing is tried when notifications are
 * enabled and again when one of the notification popups is popped. `NotificationShow` goes through
 * the kinds in a fixed order and stops at the first that succeeds; each needs an allowed type,
 * something to show, a menu to show it in and room in the pacing that all menus share.
 */
#include <array>

#include "account/notifications/menu_notification_popup.h"
#include "account/player_account.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "menus/hub/menu_challenge_request.h"
#include "online/network_manager.h"
#include "ui/menu/menu_manager.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

/// Any may be null.
std::array<const GameEngineMenu*, 4> NotificationPopups(const MenuManager* manager) {
    if (!manager) return {};
    return {manager->menuChallengeRequest.Get(), manager->menuNotificationPopup.Get(),
            manager->menuOfferPopup.Get(), manager->menuRewardPopup.Get()};
}

}  // namespace

void GameEngineMenu::SubscribeToAccount() {
    // Dropping the old tickets first keeps a repeated call from running each handler twice.
    UnsubscribeFromAccount();
    accountSubscriptions_ = {
        PlayerAccount::onInventoryUpdated().Subscribe(*this, [this] { OnInventoryUpdated(); }),
        PlayerAccount::onOfferReceived().Subscribe(*this, [this] { OnOfferReceived(); }),
        PlayerAccount::onRewardReceived().Subscribe(*this, [this] { OnRewardReceived(); }),
        PlayerAccount::onNotificationReceived().Subscribe(
            *this, [this](const auto& notification) { OnNotificationReceived(notification); }),
        PlayerAccount::onSpinWheelConfigurationReceived().Subscribe(
            *this, [this] { OnSpinWheelConfigurationReceived(); })};
}

// By ticket, so that a screen's own subscriptions to these events go on.
void GameEngineMenu::UnsubscribeFromAccount() {
    for (const Ticket& subscription : accountSubscriptions_) subscription.Cancel();
    accountSubscriptions_.clear();
}

void GameEngineMenu::SetNotificationsEnabled(bool enabled) {
    // A menu that is not open stays disabled even when asked, so enabling has to come after it
    // opens.
    notificationsEnabled_ = enabled && IsOpen();
    if (notificationsEnabled_) NotificationsUpdate();
}

void GameEngineMenu::NotificationsUpdate() {
    PlayerAccount::Instance()->CheckNotifications();
    NotificationShow();
}

void GameEngineMenu::OnMenuPoped(GameEngineMenu* popedMenu) {
    // With one of these popups gone, the next waiting item gets its turn. The return from another
    // menu brings up nothing here.
    if (NotificationIsMenu(popedMenu)) NotificationShow();
}

bool GameEngineMenu::NotificationIsMenu(const GameEngineMenu* menu) const {
    // Popups missing from the scene are null in the array, so without the first test a null `menu`
    // would match them.
    return menu && std::ranges::count(NotificationPopups(menuManager.Get()), menu) > 0;
}

bool GameEngineMenu::NotificationIsShown() const {
    return std::ranges::any_of(NotificationPopups(menuManager.Get()),
                               [](const auto* popup) { return popup && popup->IsOpen(); });
}

bool GameEngineMenu::NotificationIsTypeAllowed(NotificationType type) const {
    // True also means that the manager exists, and the callers then use it without a check of
    // their own.
    return menuManager && SharesFlag(type, notificationsAllowed) && !NotificationIsShown();
}

bool GameEngineMenu::NotificationShow() {
    if (!notificationsEnabled_ || !IsOpen()) return false;
    // A menu under a popup is still open, so only this test keeps it from pushing a second popup
    // over the first.
    if (!menuManager || menuManager->CurrentMenu != this) return false;
    // The order is the priority, and `||` ends the search at the first success.
    return NotificationShowNotification() || NotificationShowReward() || NotificationShowOffer() ||
           NotificationShowWheel() || NotificationShowChallengeRequest();
}

bool GameEngineMenu::NotificationShowNotification() {
    const auto notification =
        PlayerAccount::Instance()->GetNotificationForTypes(notificationsAllowed);
    if (!notification || !NotificationIsTypeAllowed(notification->Type)) return false;
    MenuNotificationPopup* popup = menuManager->menuNotificationPopup.Get();
    // The claim comes last because it uses up a place. With one place per match, claiming for a
    // missing popup would hold back the other kinds for nothing.
    if (!popup || !PopupPacing::Get().Claim("Notification")) return false;
    menuManager->PushMenu(popup);
    popup->ShowNotification(notification);
    return true;
}

bool GameEngineMenu::NotificationShowReward() {
    if (!NotificationIsTypeAllowed(NotificationType::Reward)) return false;
    MenuRewardPopup* popup = menuManager->menuRewardPopup.Get();
    const auto reward = PlayerAccount::Instance()->GetPopupableReward();
    if (!popup || !reward || !PopupPacing::Get().Claim("Reward")) return false;
    menuManager->PushMenu(popup);
    popup->ShowReward(*reward);
    return true;
}

bool GameEngineMenu::NotificationShowOffer() {
    if (!NotificationIsTypeAllowed(NotificationType::Offer)) return false;
    MenuOfferPopup* popup = menuManager->menuOfferPopup.Get();
    GameEngineOfferItem* offer = PlayerAccount::Instance()->GetPopupableOffer();
    if (!popup || !offer || !PopupPacing::Get().Claim("Offer")) return false;
    menuManager->PushMenu(popup);
    popup->ShowOffer(*offer, false);
    return true;
}

bool GameEngineMenu::NotificationShowWheel() {
    PlayerAccount& account = *PlayerAccount::Instance();
    int freeSpins = 0, premiumSpins = 0;
    if (!account.SpinCanSpin(freeSpins, premiumSpins)) return false;
    if (!NotificationIsTypeAllowed(NotificationType::Wheel)) return false;
    const PlayerAccountSpinConfiguration* spin = account.SpinGetSpinnable();
    // Having no `spin` is no obstacle here, but a cancelled one is.
    if (!menuManager->menuWheel || (spin && spin->cancelled)) return false;
    // The wheel is a screen and not a popup, so it is held to the stricter claim.
    if (!PopupPacing::Get().ClaimInPlaceOfScreen("Wheel")) return false;
    if (auto* wheel = dynamic_cast<MenuWheelFortune*>(menuManager->menuWheel.Get())) {
        wheel->cameUnasked = true;
    }
    // The replaced screen is kept as the previous one, so `BackMenu` leads back to it.
    menuManager->ShowMenu(menuManager->menuWheel.Get());
    return true;
}

bool GameEngineMenu::NotificationShowChallengeRequest() {
    if (!NotificationIsTypeAllowed(NotificationType::Challenge)) return false;
    MenuChallengeRequest* popup = menuManager->menuChallengeRequest.Get();
    if (!popup) return false;
    // A request that has to wait stays in the queue.
    if (!PopupPacing::Get().MayShow()) return false;
    const auto request = NetworkManager::Instance()->GetChallengeRequest();
    // The popup may refuse the request, so the place is counted only after it has accepted, and a
    // refusal costs nothing.
    if (!request || !popup->SetChallengeRequest(*request)) return false;
    PopupPacing::Get().Count("ChallengeRequest");
    menuManager->PushMenu(popup);
    return true;
}

}  // namespace dravelin
