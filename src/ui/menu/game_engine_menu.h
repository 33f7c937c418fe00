#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/notifications/notification.h"
#include "online/network_listener.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/scene/node.h"

namespace dravelin {

class CanvasGroup;
class GameEnginePanelSpinner;
class MenuHeader;
class MenuManager;

/// What the caller of `ShowMenu` or `PushMenu` wants to hear, each after the menu's own hook of
/// that name. Any may be empty. They last as long as the menu, so wrap them in `Guarded` when they
/// use something that may end sooner.
struct MenuCallbacks {
    std::function<void()> onMenuOpen, onMenuOpened, onMenuClose, onMenuClosed;
};

/// The base of every screen and popup; make one with `AddMenu` of menu_builder.h.
///
/// Switching is not synchronous: `IsOpen` changes at the request, the hooks follow with the
/// animation, and the old menu closes while the new one opens. All of it runs on unscaled time.
/// Whoever overrides a hook calls the base's.
class GameEngineMenu : public Component, public IGameEngineNetworkManagerListener {
public:
    static constexpr float kNoTimeout = -1;

    // Set by the builder

    /// Seconds.
    float openDelayTime = 0;
    /// Such a menu calls no open callbacks and never reads as `IsOpen`.
    bool openImmediateAndSkipAnimation = false;
    float initialCanvasAlpha = 0;
    AudioClipRef audioClipOpen;
    bool dontShowNewsFeed = false;
    /// The menu's name for adverts, the news feed and the backend.
    std::string location;
    Handle<MenuHeader> menuHeader;
    /// The controls that may take the focus when the menu opens, best first.
    std::vector<Handle<Selectable>> initialSelectables;
    /// Takes the focus when none of those can.
    Handle<Node> initialSelectedObject;
    /// The popups that may appear over this menu once it has enabled notifications.
    NotificationType notificationsAllowed = NotificationType::None;

    // State

    Handle<MenuManager> menuManager;
    /// Where `BackMenu` leads.
    Handle<GameEngineMenu> previousMenu;
    /// From the request to close until the end of the close animation.
    bool IsClosing = false;

    bool IsOpen() const;
    void SetIsOpen(bool open);
    bool IsInteractable() const;
    CanvasGroup& canvasGroup() const;

    // Hooks of opening and closing, in their order

    /// At the request, before the open delay.
    virtual void OnMenuOpening();
    /// At the start and at the end of the open animation.
    virtual void OnMenuOpen();
    virtual void OnMenuOpened();
    /// At the request. The three close hooks also run for a menu that never got to `OnMenuOpen`.
    virtual void OnMenuClosing();
    /// At the start and at the end of the close animation.
    virtual void OnMenuClose();
    virtual void OnMenuClosed();

    // Hooks of a menu under a popup: before and after the popup comes, before and after it goes

    virtual void OnMenuPush() {}
    virtual void OnMenuPushed() {}
    virtual void OnMenuPop(GameEngineMenu* /*popedMenu*/) {}
    virtual void OnMenuPoped(GameEngineMenu* popedMenu);

    virtual void SkipOpenAnimation() {}
    /// In every frame in which the automatic test mode may drive this menu.
    virtual void UpdateAutoplay() {}
    virtual void StartRevenge() {}
    virtual void RequestedRevenge(NetworkPlayer& /*player*/) {}

    // The four moments of the animation: each runs its hook, then the caller's callback

    // NOLINTBEGIN(bugprone-reserved-identifier): the names by which animation events call them
    void _OnMenuOpen();
    void _OnMenuOpened();
    void _OnMenuClose();
    void _OnMenuClosed();
    // NOLINTEND(bugprone-reserved-identifier)
    void OnMenuAudioAnimationEvent() const;
    void DisableMenuAnimator();

    // Focus

    /// What had the focus when a popup came.
    Handle<Node> lastSelectedObject;
    /// For the rest of the frame in which the popup went, so that its key does not act here too.
    bool navigationJustEnabled = false;

    void AddInitialSelectable(Selectable* selectable);
    void RemoveInitialSelectable(const Selectable* selectable);
    void FocusInitialSelectable();
    virtual void DisableNavigation();
    virtual void EnableNavigation();

    // Spinner. No text keeps the panel's own.

    /// Makes the menu deaf until `HideSpinner`, or for `timeout` seconds if that is above 0.
    virtual void ShowSpinner(std::optional<std::string> text, float timeout = kNoTimeout);
    virtual void ShowPurchasingSpinner(const std::string& text);
    /// Only while one is shown. `kNoTimeout` keeps the running time-out.
    virtual void UpdateSpinner(std::optional<std::string> text, float timeout = kNoTimeout);
    virtual void HideSpinner();
    virtual bool IsSpinnerActive() const { return static_cast<bool>(panelSpinner_); }
    /// Whether some menu still shows a spinner that `ShowSpinner` made.
    static bool IsAnySpinnerActive();

    // Notification popups. Each `NotificationShow...` answers whether it showed something.

    bool notificationsEnabled() const { return notificationsEnabled_; }
    /// Stays false on a menu that is not open. True also asks the account for news.
    void SetNotificationsEnabled(bool enabled);
    void NotificationsUpdate();
    /// The first that is due of: notification, reward, offer, wheel, challenge.
    bool NotificationShow();
    virtual bool NotificationShowNotification();
    virtual bool NotificationShowReward();
    virtual bool NotificationShowOffer();
    bool NotificationShowWheel();
    virtual bool NotificationShowChallengeRequest();
    virtual bool NotificationCanShow(NotificationType /*type*/) { return notificationsEnabled_; }
    bool NotificationIsTypeAllowed(NotificationType type) const;
    bool NotificationIsShown() const;
    bool NotificationIsMenu(const GameEngineMenu* menu) const;

    // The account's events, heard from `OnMenuOpen` to `OnMenuClosing`

    virtual void OnInventoryUpdated() { NotificationShow(); }
    virtual void OnOfferReceived() { NotificationShow(); }
    virtual void OnRewardReceived() { NotificationShow(); }
    virtual void OnNotificationReceived(const GameEnginePlayerAccountNotification&) {
        NotificationShow();
    }
    virtual void OnSpinWheelConfigurationReceived() { NotificationShow(); }
    void OnChallengeRequestReceived(const GameEngineChallengeRequest&) override {
        NotificationShow();
    }

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    friend class GameEngineMenuManager;

    void BeginClosing();
    /// Runs what is left of an earlier close.
    void FinishClosing();
    /// Runs both close hooks whether or not they have run, without the callbacks.
    void AbortClosing();
    void OpenAtOnce();
    void RunHook(void (GameEngineMenu::*hook)(), std::function<void()> callback);
    void SetReceivesInput(bool receives) const;
    void AskForInterstitial();
    void SubscribeToAccount();
    void UnsubscribeFromAccount();
    void CountDownSpinner();
    static void ResetAnySpinnerActive();

    Ticket animatorDisabling_;
    MenuCallbacks callbacks_;
    /// From the manager's request to open until its request to close.
    bool isWanted_ = false;
    bool onMenuCloseCalled_ = false;
    Handle<GameEnginePanelSpinner> panelSpinner_;
    float spinnerTimeout_ = 0;
    bool notificationsEnabled_ = false;
    std::vector<Ticket> accountSubscriptions_;
};

}  // namespace dravelin
