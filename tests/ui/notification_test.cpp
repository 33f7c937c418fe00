/*
 * Checks which popup a hub menu brings up when the account or the network has something waiting.
 * InstallAccount puts a scripted account in place, the fixture gives the manager its popup menus,
 * and tests then queue gifts and raise account events. A popup appears only if the hub is open,
 * has notifications enabled and allows that kind.
 */
#include "account/notifications/menu_notification_popup.h"
#include "account/player_account.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/offers/offer_item.h"
#include "economy/rewards/menu_reward_popup.h"
#include "menus/hub/menu_challenge_request.h"
#include "online/network_manager.h"
#include "ui/ui_fixture.h"

namespace dravelin {
namespace {

using enum NotificationType;

/// Hands each of its gifts out once.
class GenerousAccount : public PlayerAccount {
public:
    std::shared_ptr<GameEnginePlayerAccountNotification> notification;
    std::optional<GameEnginePlayerAccountReward> reward;
    GameEngineOfferItem* offer = nullptr;
    // Unlike the other gifts this one stays after it was asked for. Callers get a pointer to the
    // stored value, so a test can change cancelled in place.
    std::optional<PlayerAccountSpinConfiguration> spin;

    std::shared_ptr<GameEnginePlayerAccountNotification> GetNotificationForTypes(
        NotificationType types) override {
        // A request for other kinds gets null and leaves the notification waiting.
        return SharesFlag(types, Notification) ? std::exchange(notification, {}) : nullptr;
    }
    std::optional<GameEnginePlayerAccountReward> GetPopupableReward() override {
        return std::exchange(reward, {});
    }
    GameEngineOfferItem* GetPopupableOffer() override { return std::exchange(offer, {}); }
    PlayerAccountSpinConfiguration* SpinGetSpinnable() override { return spin ? &*spin : nullptr; }
};

// Has to run before the account is created: the fixture casts PlayerAccount::Instance() to
// GenerousAccount without a check.
void InstallAccount() {
    RegisterTemplate("PlayerAccount", [](Node& node) { node.Add<GenerousAccount>(); });
}

class Notifications : public UiTest {
protected:
    Notifications() : UiTest({.prepare = InstallAccount}) {
        menus().menuNotificationPopup = NewMenu<MenuNotificationPopup>("Notification");
        menus().menuRewardPopup = NewMenu<MenuRewardPopup>("Reward");
        menus().menuOfferPopup = NewMenu<MenuOfferPopup>("Offer");
        menus().menuChallengeRequest = NewMenu<MenuChallengeRequest>("Challenge");
        menus().menuWheel = NewMenu("Wheel");
        hub.notificationsAllowed = Notification | Reward | Offer | Wheel | Challenge;
    }

    void QueuePopups() {
        account.notification = std::make_shared<GameEnginePlayerAccountNotification>();
        account.reward = GameEnginePlayerAccountReward{.Id = "Gift"};
        account.offer = &offer;
        NetworkManager::Instance()->challengeRequests.emplace_back();
    }
    static std::string Current() { return menus().CurrentMenu->GetNode().name; }

    GenerousAccount& account = static_cast<GenerousAccount&>(*PlayerAccount::Instance());
    GameEngineOfferItem offer;
    Menu& hub = NewMenu("Hub");
};

TEST_F(Notifications, QueuedPopupsComeOneAfterTheOther) {
    QueuePopups();
    hub.SetNotificationsEnabled(true);
    EXPECT_FALSE(hub.notificationsEnabled()) << "it is not open";
    ShowAndSettle(hub);
    EXPECT_EQ(Current(), "Hub");

    hub.SetNotificationsEnabled(true);
    // The same reward event is raised in each round, yet the popups come in this fixed order, so
    // the event only prompts a look at what waits.
    for (const char* expected : {"Notification", "Reward", "Offer", "Challenge"}) {
        PlayerAccount::onRewardReceived().Raise();
        Settle();
        EXPECT_EQ(Current(), expected);
        menus().PopMenu();
    }
    EXPECT_EQ(Current(), "Hub");
    EXPECT_EQ(menus().menuRewardPopup->reward->Id, "Gift");
    EXPECT_EQ(menus().menuOfferPopup->offerItem, &offer);
}

TEST_F(Notifications, OnlyAllowedKindsShowAndASilentPopEndsTheChain) {
    hub.notificationsAllowed = Offer | Challenge;
    ShowAndSettle(hub);
    hub.SetNotificationsEnabled(true);
    QueuePopups();
    PlayerAccount::onOfferReceived().Raise();
    EXPECT_EQ(Current(), "Offer");
    // The challenge is still queued and allowed, but a silent pop does not go on to it.
    menus().PopMenu(true);
    EXPECT_EQ(Current(), "Hub");
}

TEST_F(Notifications, TheWheelReplacesTheMenuUnlessItWasDeclined) {
    ShowAndSettle(hub);
    account.spin = PlayerAccountSpinConfiguration{.cancelled = true};
    hub.SetNotificationsEnabled(true);
    EXPECT_EQ(Current(), "Hub");

    account.spin->cancelled = false;
    PlayerAccount::onSpinWheelConfigurationReceived().Raise();
    EXPECT_EQ(Current(), "Wheel");
    // The wheel is shown rather than pushed: the hub becomes its previous menu, and there is no
    // owner as there would be under a popup.
    EXPECT_EQ(menus().menuWheel->previousMenu, &hub);
    EXPECT_FALSE(menus().GetMenuOwner());
}

}  // namespace
}  // namespace dravelin
