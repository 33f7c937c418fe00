/*
 * Carries the player from the login to the usable title screen. TryLogin starts the login, and its
 * result leads to OnConnectionFailed or OnConnectionSuccess. Success, a skipped update and offline
 * play all meet in OnVersionOk, which asks for the policy if needed and otherwise calls
 * OnPlayerReady. That leads to OnConsent, which shows the buttons. The steps are chained through
 * dialog buttons and callbacks, so a new branch must end in one of these methods, or the player is
 * left without buttons.
 */
#include "account/player_account.h"
#include "account/services/popup_policy.h"
#include "account/services/push_notification.h"
#include "data/items/item_definition.h"
#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "framework/config/device.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/version.h"
#include "framework/storage/storage.h"
#include "menus/title/menu_main.h"
#include "platform/animation/tween.h"
#include "platform/canvas/controls/scroll_rect.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// Gives analytics a readable event, such as "Login:Failed:ConnectionFailed". A code without a name
// is written as its number, so it is still recorded.
std::string ErrorCodeName(int code) {
    switch (code) {
        case BackendError::kAccountNotFound: return "AccountNotFound";
        case BackendError::kAccountBanned: return "AccountBanned";
        case BackendError::kNotAuthenticated: return "NotAuthenticated";
        case BackendError::kInvalidSessionTicket: return "InvalidSessionTicket";
        case BackendError::kVersionNotFound: return "VersionNotFound";
        case BackendError::kConnectionFailed: return "ConnectionFailed";
        case BackendError::kTooManyAttempts: return "TooManyAttempts";
        case BackendError::kUnavailable: return "ServiceUnavailable";
        case BackendError::kWrongCredentials: return "InvalidCredentials";
        default: return std::to_string(code);
    }
}

// Returns 0 both when there is no error and when the error has no backend part, so 0 does not
// prove success.
int ErrorCode(const GameEnginePlayerAccountLoginResult& result) {
    return result.error && result.error->backendError ? result.error->backendError->Error : 0;
}

/// The version as the dialog shows it: its numbers, point-separated.
std::string Normalised(const std::string& version) {
    const std::optional<Version> parsed = Version::Parse(version);
    // A text that cannot be parsed is shown as it came. Otherwise the parts 1, 4 and 2 become
    // "1.4.2", with no point before the first.
    if (!parsed) return version;
    std::string text;
    for (const int part : parsed->parts) text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}

// Falls back to a default policy while the title data holds none, so callers can read its fields
// without a check.
const PlayerAccountPrivacyPolicy& Policy() {
    static const PlayerAccountPrivacyPolicy kNone;
    const auto& policy = PlayerAccount::Instance()->titleData.PrivacyPolicy;
    return policy ? *policy : kNone;
}

}  // namespace

// The parameter hides the member of the same name, so the caller decides which template is used.
// An empty one gives the standard dialog.
Dialog& MenuMain::MakeDialog(const Template& dialogTemplate) const {
    return dialogTemplate ? Dialog::Create(dialogTemplate) : Dialog::Create();
}

// Login

void MenuMain::TryLogin() {
    // The spinner has no time limit, so each outcome of the login must hide it; OnConnectionFailed
    // and OnConnectionSuccess both do.
    ShowSpinner("CONNECTING...", kNoTimeout);
    // Notifications stay off during the gate, until OnPlayerReady allows them again.
    SetNotificationsEnabled(false);
    PlayerAccount::Instance()->Login();
}

void MenuMain::OnLoginStatusCallback(const std::string& status) {
    // A status that arrives after the spinner has gone is dropped.
    if (IsSpinnerActive()) UpdateSpinner(status + "...");
}

void MenuMain::OnPlayerLoginWithResult(const GameEnginePlayerAccountLoginResult& result) {
    // An error counts as a failure even if the player is logged in.
    if (!PlayerAccount::Instance()->IsUserLoggedIn() || result.error) {
        OnConnectionFailed(result, std::nullopt);
    } else {
        OnConnectionSuccess();
    }
}

void MenuMain::OnConnectionFailed(const GameEnginePlayerAccountLoginResult& result,
                                  const std::optional<std::string>& cause) {
    LogLoginError(result, cause);
    HideSpinner();
    // A version that the backend refuses gets the update dialog, which has no button for offline
    // play. It is therefore tested before the general connection dialog.
    if (result.IsInvalidVersion()) {
        ShowInvalidVersion(PlayerAccount::Instance()->requiredGameVersion);
        return;
    }
    ShowNoConnection(result, cause);
}

void MenuMain::LogLoginError(const GameEnginePlayerAccountLoginResult& result,
                             const std::optional<std::string>& cause) const {
    GameEngineAnalytics& analytics = *GameEngineAnalytics::Instance();
    // The refused version comes first because it has an event of its own, which names the required
    // version instead of an error code.
    if (result.IsInvalidVersion()) {
        analytics.DesignEvent("Login:Failed:RequiredVersion_" +
                              PlayerAccount::Instance()->requiredGameVersion);
    } else if (result.error) {
        const int code = ErrorCode(result);
        analytics.DesignEvent(code == BackendError::kAccountBanned
                                  ? std::string("Login:Failed:Banned")
                                  : "Login:Failed:" + ErrorCodeName(code));
    }
    // Separate from the chain above, so one failure can send two events, one for the error and one
    // for the cause.
    if (cause) analytics.DesignEvent("Login:Failed:" + *cause);
}

void MenuMain::ShowNoConnection(const GameEnginePlayerAccountLoginResult& result,
                                const std::optional<std::string>& cause) {
    Dialog& dialog = MakeDialog(dialogTemplate);
    std::string title = "Your internet connection is slower than usual or not working.";
    if (result.error) title += "\n<color=red>" + result.error->errorMessage + "</color>";
    if (cause) title += "\n<color=yellow>" + *cause + "</color>";
    dialog.labelHeader->SetText("NO INTERNET CONNECTION");
    // For a ban the whole title is replaced, including the error and cause added above. The
    // buttons stay the same, so offline play is still offered.
    if (ErrorCode(result) == BackendError::kAccountBanned) {
        dialog.labelHeader->SetText("YOUR ACCOUNT HAS BEEN BANNED");
        title =
            "You have been <color=red>suspected for cheating and are TEMPORARILY banned.</color> "
            "If you think this happenexd by accident please contact us at <color=teal>" +
            supportMailAddress + "</color>";
    }
    dialog.labelTitle->SetText(title);
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText("PLAY OFFLINE");
    dialog.labelButtonRight->SetText("TRY AGAIN");
    dialog.onLeftButton = Guarded([this](Dialog& pressed) { OnPlayOffline(pressed); });
    dialog.onRightButton = Guarded([this](Dialog& pressed) { OnLoginTryAgain(pressed); });
    // Closing the dialog counts as TRY AGAIN, so the gate goes on whichever way the dialog is
    // left.
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    // In the automatic test mode the dialog answers itself with its focus button, TRY AGAIN.
    menuManager->PushMenu(&dialog);
}

void MenuMain::OnPlayOffline(Dialog&) {
    PlayerAccount& account = *PlayerAccount::Instance();
    account.InvalidateSession();
    // Cleared after InvalidateSession, so the flag ends up false whatever that call does to it.
    account.invalidSession = false;
    // Offline play joins the normal path here. OnVersionOk asks for the policy only if the player
    // is logged in.
    OnVersionOk(nullptr);
}

void MenuMain::OnLoginTryAgain(Dialog&) { TryLogin(); }

void MenuMain::OnReLoginRequired() {
    // A new login starts only while the title screen is open and is the current menu, so it does
    // not interrupt a dialog or another screen.
    if (!IsOpen() || menuManager->CurrentMenu.Get() != this) return;
    // A player without a login, as in offline play, is not sent back to the gate.
    if (!PlayerAccount::Instance()->IsUserLoggedIn()) return;
    SetNotificationsEnabled(false);
    TryLogin();
}

// Versions

void MenuMain::OnConnectionSuccess() {
    HideSpinner();
    const std::string& own = GameEngine::RequireBuildConfiguration().gameVersion;
    const std::string& recommended = PlayerAccount::Instance()->recommendedGameVersion;
    // An equal, newer or unreadable version passes straight on. Only an older one, say 1.4 against
    // 1.5, brings up the dialog, which can be skipped.
    if (!IsOlderVersion(own, recommended)) {
        OnVersionOk(nullptr);
        return;
    }
    Dialog& dialog = MakeDialog(dialogTemplate);
    dialog.labelHeader->SetText("NEW VERSION AVAILABLE");
    dialog.labelTitle->SetText("Please download the newest version '" + Normalised(recommended) +
                               "' from the store.");
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText("SKIP");
    dialog.labelButtonRight->SetText("UPDATE");
    dialog.onLeftButton = Guarded([this](Dialog& pressed) { OnVersionOk(&pressed); });
    dialog.onRightButton = Guarded([this](Dialog& pressed) { OnDownloadNewVersion(pressed); });
    // UPDATE leaves the dialog open behind the store page, so the player can still come back and
    // press SKIP.
    dialog.dontCloseOnRightClick = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

// Reached in two ways: from OnMenuOpened before any login, with the latest version from the patch
// data, and from OnConnectionFailed, with the version the backend requires. Unlike the recommended
// update it has no SKIP, so nothing here leads on to OnVersionOk.
void MenuMain::ShowInvalidVersion(const std::string& requiredVersion) {
    Dialog& dialog = MakeDialog(dialogTemplate);
    dialog.labelHeader->SetText("NEW VERSION AVAILABLE");
    dialog.labelTitle->SetText("Please download the newest version '" +
                               Normalised(requiredVersion) + "' from the store.");
    dialog.labelText->SetText({});
    dialog.labelButtonLeft->SetText({});
    dialog.labelButtonRight->SetText("UPDATE");
    dialog.onRightButton = Guarded([this](Dialog& pressed) { OnDownloadNewVersion(pressed); });
    // This build may not go on: the dialog stays until the player updates.
    dialog.dontCloseOnButtonClick = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

// Policy and consent

void MenuMain::OnVersionOk(Dialog*) {
    // The dialog argument is not used; it lets the SKIP button and the direct calls share this
    // method.
    PlayerAccount& account = *PlayerAccount::Instance();
    // Without a login the policy is not asked for, and the hint keeps the state it had.
    if (account.IsUserLoggedIn()) {
        const PlayerAccountPrivacyPolicy& policy = Policy();
        if (panelPrivacyPolicyHint) {
            panelPrivacyPolicyHint->SetActive(!GameEngineDevice::Instance()->IsAndroidTV() &&
                                              policy.ShowHint);
        }
        // A missing key reads as not accepted. After accepting version 2, a player who meets
        // version 3 finds no entry and is asked again.
        const bool accepted =
            GameEngineStorage::Instance()->plist.getBool(PolicyAcceptedKey(policy.Version), false);
        if (policy.Show && !accepted) {
            ShowPolicy();
            return;
        }
    }
    OnPlayerReady(nullptr);
}

void MenuMain::ShowPolicy() {
    const PlayerAccountPrivacyPolicy& policy = Policy();
    // The policy needs a dialog that can scroll, so the fallback is the scrolling one and not the
    // standard dialog of MakeDialog.
    Dialog& dialog = MakeDialog(scrollingDialogTemplate ? scrollingDialogTemplate
                                                        : Template(BuildScrollingDialog));
    dialog.labelHeader->SetText("PRIVACY POLICY");
    dialog.labelTitle->SetText(policy.Text);
    dialog.labelText->SetText({});
    // Shared by both layouts below. Each keeps the dialog open on this click, so the player can
    // read the page and then still answer.
    const auto learnMore = Guarded([this](Dialog&) {
        GameEngineAudio::Instance()->Click(false);
        OpenPolicyPage();
    });
    // If acceptance is required, DON'T ACCEPT takes the left button and LEARN MORE moves to the
    // middle. Otherwise there is nothing to refuse, and the middle button has no text.
    if (policy.MustAccept) {
        dialog.labelButtonLeft->SetText("DON'T ACCEPT");
        dialog.onLeftButton = Guarded([this](Dialog& pressed) { OnDontAccept(pressed); });
        dialog.labelButtonMiddle->SetText("LEARN MORE");
        dialog.onMiddleButton = learnMore;
        dialog.dontCloseOnMiddleClick = true;
    } else {
        dialog.labelButtonLeft->SetText("LEARN MORE");
        dialog.onLeftButton = learnMore;
        dialog.dontCloseOnLeftClick = true;
        dialog.labelButtonMiddle->SetText({});
    }
    dialog.labelButtonRight->SetText("ACCEPT");
    dialog.onRightButton = Guarded([this](Dialog& pressed) { OnPlayerReady(&pressed); });
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    // The scroll position is set once the dialog is open, and only if its template has a scroll
    // area.
    menuManager->PushMenu(&dialog, {.onMenuOpened = [&dialog] {
        if (dialog.scrollRect) {
            dialog.scrollRect->SetNormalizedPosition(kVertical, 1);
        }
    }});
}

void MenuMain::OnDontAccept(Dialog&) {
    Dialog& dialog = MakeDialog(dialogTemplate);
    dialog.labelHeader->SetText("PRIVACY POLICY");
    dialog.labelTitle->SetText("You must accept the privacy policy in order to play " +
                               GameEngine::RequireBuildConfiguration().appName);
    dialog.labelButtonLeft->SetText({});
    dialog.labelButtonRight->SetText("OK");
    // Both OK and closing lead back to the policy, so refusing it does not reach OnPlayerReady.
    dialog.onRightButton = Guarded([this](Dialog&) { ShowPolicy(); });
    dialog.onCloseIsRight = true;
    dialog.initialSelectedObject = dialog.panelButtonRight;
    menuManager->PushMenu(&dialog);
}

void MenuMain::OnPlayerReady(Dialog* dialog) {
    // A dialog is passed only by the ACCEPT button. The direct call from OnVersionOk passes null,
    // so nothing is recorded as accepted when the policy was not shown.
    if (dialog)
        GameEngineStorage::Instance()->plist.setBool(PolicyAcceptedKey(Policy().Version), true);
    // Notifications come back only for players who have the tutorial's reward; for others they
    // stay off as TryLogin left them.
    if (menuManager->rewardPlayedTutorial &&
        menuManager->rewardPlayedTutorial->unlockedOrOfflineCacheUnlocked()) {
        SetNotificationsEnabled(true);
    }
    GameEnginePushNotification::Instance()->RegisterPushNotifications();
    // Covers the wait for the consent answer and has no time limit; OnConsent hides it.
    ShowSpinner(std::nullopt, kNoTimeout);
    if (!popupPolicy) {
        // Without a consent popup the buttons still have to appear. With false for both, OnConsent
        // shows them and leaves the adverts alone.
        OnConsent(false, false);
        return;
    }
    popupPolicy->ConsentGiven(Guarded([this](bool policy, bool ads) { OnConsent(policy, ads); }));
}

void MenuMain::OnConsent(bool policy, bool ads) {
    // The buttons come first, so that the focus returns to the first of them once the consent
    // popup has gone, and a keyboard or a controller can go on from there.
    UpdateButtons(true);
    ShowButtons();
    HideSpinner();
    // The first flag decides whether the adverts start at all, the second is only passed on: with
    // true and false they start without the advert consent.
    if (policy) {
        GameEngineAds& adverts = *GameEngineAds::Instance();
        // The consent is set before the adapter is initialised, so that it is already known when
        // the adapter starts.
        adverts.SetUserConsentGDPR(ads);
        adverts.InitializeAdapter();
    } else if (popupPolicy) {
        menuManager->PushMenu(popupPolicy.Get());
    }
}

}  // namespace dravelin
